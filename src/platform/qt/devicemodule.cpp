#include "platform/qt/devicemodule.h"

#include <QtGlobal>
#include <dlfcn.h>

namespace quelvarium {

namespace {

DeviceModule *loadDeviceModule()
{
    // dlopen from here searches the program's own run path, where the build and the install put the
    // module; QLibrary would search Qt's instead.
    void *handle = dlopen(kDeviceModuleFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qWarning("Printing, sounds and videos are not available: %s", dlerror());
        return nullptr;
    }
    const auto entry = reinterpret_cast<DeviceModuleEntry>(dlsym(handle, kDeviceModuleEntry));
    if (!entry) {
        qWarning("Printing, sounds and videos are not available: %s", dlerror());
        return nullptr;
    }
    // Never unloaded: its windows and players may live until the program ends.
    return entry();
}

} // namespace

DeviceModule *deviceModule()
{
    static DeviceModule *const module = loadDeviceModule();
    return module;
}

} // namespace quelvarium
