#include "widgets/certificateprint.h"

namespace certificatePrint {

PrintResult printDocument(const certificate::Certificate&, certificate::OutputFlags&, QWidget*)
{
    return {};
}

certificate::RenderResult drawOnPrinter(const certificate::Certificate&, QPrinter&)
{
    return {};
}

} // namespace certificatePrint
