#include "data/addrecordflags.h"

namespace frmAddRecordState {

AddRecordFlags& flags()
{
    static AddRecordFlags shared;
    return shared;
}

}  // namespace frmAddRecordState
