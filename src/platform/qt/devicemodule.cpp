#include "platform/qt/devicemodule.h"

#include <QtGlobal>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace quelvarium {

namespace {

// The folders the program's own run path names ($ORIGIN expanded), then the loader's usual ones.
std::vector<std::string> librarySearchFolders()
{
    void *program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size{};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    std::vector<char> buffer(size.dls_size);
    auto *info = reinterpret_cast<Dl_serinfo *>(buffer.data());
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 || dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i)
        folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

void *openDeviceModule()
{
    // Looked up by the program's own run path, where the build and the install put the module. dlopen
    // given a bare name would search it too, but not under AddressSanitizer, whose dlopen searches the
    // run path of the sanitizer's library instead; QLibrary would search Qt's.
    for (const std::string &folder : librarySearchFolders()) {
        const std::string path = folder + '/' + kDeviceModuleFile;
        if (access(path.c_str(), F_OK) == 0)
            return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return dlopen(kDeviceModuleFile, RTLD_NOW | RTLD_LOCAL);
}

DeviceModule *loadDeviceModule()
{
    void *handle = openDeviceModule();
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
