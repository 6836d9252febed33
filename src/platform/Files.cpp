#include "platform/Files.h"

#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace mca {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kWriteBufferSize = 256 * 1024;
constexpr std::size_t kReadPiece = 64 * 1024;

struct CCloseFile
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CCloseFile>;

void ThrowErrnoUnless(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
}

CFileError Failure(const char* action, const Path& path, const std::string& reason)
{
    return CFileError(Format("Cannot %s %s: %s.", action, path.string().c_str(), reason.c_str()));
}

#ifdef _WIN32
constexpr int kBinary = O_BINARY;

bool SyncFile(int descriptor)
{
    return _commit(descriptor) == 0;
}

void SyncFolder(const Path&) {}
#else
constexpr int kBinary = 0;

bool SyncFile(int descriptor)
{
    return fsync(descriptor) == 0;
}

// Makes a rename durable. Some file systems cannot, and the file is complete either way.
void SyncFolder(const Path& folder)
{
    if (const int descriptor = open(folder.c_str(), O_RDONLY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}
#endif

Path UniqueSibling(const Path& path)
{
    std::random_device random;
    return path.parent_path() / Format(".mca-%08x%08x.tmp", random(), random());
}

void WriteNewFile(const Path& path, const ByteSource& source)
{
    std::vector<char> buffer(kWriteBufferSize);
    const int descriptor = open(path.string().c_str(), O_WRONLY | O_CREAT | O_EXCL | kBinary, 0666);
    ThrowErrnoUnless(descriptor >= 0);
    File file(fdopen(descriptor, "wb"));
    ThrowErrnoUnless(file != nullptr);
    std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
    source([&file](std::string_view bytes) {
        ThrowErrnoUnless(bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size());
    });
    ThrowErrnoUnless(std::fflush(file.get()) == 0 && SyncFile(descriptor));
    ThrowErrnoUnless(std::fclose(file.release()) == 0);
}

} // namespace

std::string ReadWholeFile(const Path& path)
{
    try {
        // Asking for the size first also refuses folders, and pipes and devices that would never end.
        const std::size_t expected = fs::file_size(path);
        const File file(std::fopen(path.string().c_str(), "rb"));
        ThrowErrnoUnless(file != nullptr);
        // The file opened is read to its end, whatever its size: another may have been renamed into its place since
        // the size was asked, and the two must not be mixed. A byte more than expected finds the end of the file that
        // was expected in one read.
        std::string bytes;
        for (std::size_t piece = expected + 1;; piece = std::max(bytes.size(), kReadPiece)) {
            const std::size_t start = bytes.size();
            bytes.resize(start + piece);
            const std::size_t read = std::fread(bytes.data() + start, 1, piece, file.get());
            bytes.resize(start + read);
            ThrowErrnoUnless(std::ferror(file.get()) == 0);
            if (read < piece)
                return bytes;
        }
    } catch (const std::system_error& error) {
        throw Failure("read", path, error.code().message());
    }
}

void WriteFileAtomically(const Path& path, std::string_view bytes)
{
    WriteFileAtomically(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

void WriteFileAtomically(const Path& path, const ByteSource& source)
{
    Path temporary;
    try {
        // Through a link it is the linked file that is replaced.
        const Path target = fs::weakly_canonical(fs::absolute(path));
        const fs::file_status old = fs::status(target);
        if (fs::exists(old) && !IsWritableFile(target))
            throw std::system_error(std::make_error_code(std::errc::permission_denied));

        temporary = UniqueSibling(target);
        WriteNewFile(temporary, source);
        if (fs::exists(old)) {
            std::error_code notEveryFileSystemHasThem;
            fs::permissions(temporary, old.permissions(), notEveryFileSystemHasThem);
        }
        fs::rename(temporary, target);
        SyncFolder(target.parent_path());
    } catch (const std::system_error& error) {
        RemoveFileQuietly(temporary);
        throw Failure("write", path, error.code().message());
    } catch (...) {
        // The source gave up on its own.
        RemoveFileQuietly(temporary);
        throw;
    }
}

bool CreateNewFile(const Path& path)
{
    const int descriptor = open(path.string().c_str(), O_WRONLY | O_CREAT | O_EXCL | kBinary, 0666);
    if (descriptor < 0 && errno == EEXIST)
        return false;
    if (descriptor < 0)
        throw Failure("create", path, std::generic_category().message(errno));
    close(descriptor);
    return true;
}

bool IsWritableFile(const Path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) && access(path.string().c_str(), W_OK) == 0;
}

bool IsSameFile(const Path& a, const Path& b)
{
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

void RemoveFileQuietly(const Path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace mca
