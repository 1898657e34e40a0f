// Firebird 3 finds the ICU library by trying a couple of hundred versioned
// names (libicuuc.so.4_19, libicuuc.so.419, ...) until one loads. Each failed
// dlopen reads, maps and unmaps the loader's cache; on a virtual machine the
// unmapping alone costs milliseconds, over a second at every first database
// open. This dlopen, which the executables export in place of the C library's,
// refuses an ICU name that names no file in any folder the loader searches,
// at the cost of a few stat calls; every other call goes to the real dlopen
// unchanged.
#include "IcuProbe.h"

#include <dlfcn.h>
#include <glob.h>
#include <link.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::atomic<int> refusals{0};

using DlopenFunction = void *(*)(const char *, int);

DlopenFunction realDlopen()
{
    static const auto function = reinterpret_cast<DlopenFunction>(dlsym(RTLD_NEXT, "dlopen"));
    return function;
}

void addFolder(std::vector<std::string> &folders, std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty())
        return;
    for (const std::string &known : folders)
        if (known == folder)
            return;
    folders.push_back(std::move(folder));
}

// The folders of /etc/ld.so.conf, following its "include" lines.
void readLoaderConfig(const std::string &file, std::vector<std::string> &folders, int depth)
{
    std::ifstream in(file);
    std::string line;
    while (depth < 8 && std::getline(in, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (line.rfind("include", 0) == 0 && line.size() > 7 && (line[7] == ' ' || line[7] == '\t')) {
            std::string pattern = line.substr(line.find_first_not_of(" \t", 7));
            if (pattern.front() != '/')
                pattern = file.substr(0, file.rfind('/') + 1) + pattern;
            glob_t found{};
            if (glob(pattern.c_str(), 0, nullptr, &found) == 0)
                for (size_t i = 0; i < found.gl_pathc; ++i)
                    readLoaderConfig(found.gl_pathv[i], folders, depth + 1);
            globfree(&found);
        } else if (line.front() == '/') {
            addFolder(folders, line);
        }
    }
}

int addLoadedObjectFolder(dl_phdr_info *info, size_t, void *data)
{
    const char *name = info->dlpi_name;
    if (name && name[0] == '/')
        if (const char *slash = std::strrchr(name, '/'))
            addFolder(*static_cast<std::vector<std::string> *>(data), std::string(name, slash));
    return 0;
}

// Every folder the loader may take a bare library name from: LD_LIBRARY_PATH,
// the folders of the libraries already loaded, the loader's configuration and
// its built-in folders.
const std::vector<std::string> &searchFolders()
{
    static std::vector<std::string> folders;
    static std::once_flag once;
    std::call_once(once, [] {
        if (const char *path = std::getenv("LD_LIBRARY_PATH")) {
            std::string list(path);
            size_t start = 0;
            for (size_t end; (end = list.find_first_of(":;", start)) != std::string::npos; start = end + 1)
                addFolder(folders, list.substr(start, end - start));
            addFolder(folders, list.substr(start));
        }
        dl_iterate_phdr(addLoadedObjectFolder, &folders);
        readLoaderConfig("/etc/ld.so.conf", folders, 0);
        for (const char *builtIn : {"/lib64", "/usr/lib64", "/lib", "/usr/lib"})
            addFolder(folders, builtIn);
    });
    return folders;
}

bool isIcuLibraryName(const char *file)
{
    if (!file || std::strchr(file, '/'))
        return false;
    return std::strncmp(file, "libicuuc.so.", 12) == 0 || std::strncmp(file, "libicui18n.so.", 14) == 0;
}

} // namespace

bool IcuProbe::mayExist(const char *file)
{
    if (!isIcuLibraryName(file))
        return true;
    struct stat info {};
    for (const std::string &folder : searchFolders())
        if (stat((folder + '/' + file).c_str(), &info) == 0)
            return true;
    return false;
}

int IcuProbe::refusedLookups()
{
    return refusals.load();
}

extern "C" void *dlopen(const char *file, int mode) noexcept
{
    if (!IcuProbe::mayExist(file)) {
        ++refusals;
        return nullptr;
    }
    return realDlopen()(file, mode);
}
