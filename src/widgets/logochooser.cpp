#include "widgets/logochooser.h"

logoChooser::logoChooser(QWidget* parent) : QWidget(parent) {}
