#include "ui/FontConfigAhead.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
#include <dlfcn.h>
#define QUBRA_FONTCONFIG_AHEAD
#endif

FontConfigAhead::FontConfigAhead()
{
#ifdef QUBRA_FONTCONFIG_AHEAD
    // fontconfig is looked up in the process, where Qt's own libraries have
    // brought it, rather than linked: the program reads ahead exactly what Qt
    // will use, and nothing where Qt does not use it. FcInit loads the default
    // configuration once; later calls, Qt's among them, find it loaded.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        reader_ = std::thread(init);
#endif
}

FontConfigAhead::~FontConfigAhead()
{
    Wait();
}

void FontConfigAhead::Wait()
{
    if (reader_.joinable())
        reader_.join();
}
