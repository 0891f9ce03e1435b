#pragma once
// Answers the file and folder choices for one test without a dialog, and
// records what each choice was asked with; the previous chooser comes back
// when it goes.

#include "base/choosers.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ScriptedChooser {
public:
    // Each choice asked: title, prompt or filter, start folder or path.
    using Answer = std::function<QString(const QString& title, const QString& detail, const QString& start)>;

    // Every choice is answered by `answer`.
    explicit ScriptedChooser(Answer answer) : previous_(choosers::setChooser(std::make_unique<Chooser>(*this)))
    {
        answer_ = std::move(answer);
    }
    ~ScriptedChooser() { choosers::setChooser(std::move(previous_)); }
    ScriptedChooser(const ScriptedChooser&) = delete;
    ScriptedChooser& operator=(const ScriptedChooser&) = delete;

private:
    class Chooser final : public choosers::Chooser {
    public:
        explicit Chooser(ScriptedChooser& owner) : owner_(owner) {}
        QString chooseFolder(const QString& title, const QString& prompt, const QString& startFolder) override
        {
            return owner_.answer_(title, prompt, startFolder);
        }
        QString chooseOpenFile(const QString& title, const QString& startFolder, const QString& filter) override
        {
            return owner_.answer_(title, filter, startFolder);
        }
        QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) override
        {
            return owner_.answer_(title, filter, startPath);
        }

    private:
        ScriptedChooser& owner_;
    };

    Answer answer_;
    std::unique_ptr<choosers::Chooser> previous_;
};
