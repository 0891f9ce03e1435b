#pragma once
// The running program: starts up, opens the main window, takes the database
// files the desktop hands over and logs the errors nothing else caught.

#include "app/startup.h"

#include <QApplication>
#include <QString>

namespace application {

// Runs the start-up sequence, then creates and shows the main window. False
// when the program has to end at once (its data folder could not be made).
bool eventOpen(const startup::Options& options = startup::defaultOptions());

// A database file handed over by the desktop: its full native path goes to
// the main window's open step.
void eventOpenDocument(const QString& file);

// What a later launch handed over: its file is opened as a handed-over
// document; without one the main window comes to the front.
void takeOverLaunch(const QString& file);

// Logs an error that nothing caught. Returns whether it has been dealt with:
// never, so the caller reports it and ends the program.
bool eventUnhandledException(const QString& message);

// The files named on a command line (the program's own name excluded).
QStringList documentsFromArguments(const QStringList& arguments);

} // namespace application

// The application object. Events that throw arrive at eventUnhandledException.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
