// Record windows on the base, directly and through a window class of their
// own that is (as the mating and clutch windows stand on theirs).
#include "windows/editwindows/editwindow.h"

class frmAddSample : public editwindows::EditWindow {
    Q_OBJECT
};

class SampleBreedingWindow : public editwindows::EditWindow {
};

class frmAddSampleEgg : public SampleBreedingWindow {
};
