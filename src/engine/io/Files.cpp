/*
 * Finds and reads files by name through PhysicsFS, and reads and writes plain files on disk. A
 * name is tried behind each search prefix in turn, and the first hit is remembered in resolved_,
 * which the lookups share and which must be cleared whenever prefixes or mounts change. Mounts are
 * searched in order: the update folder, the archives, then the package folder. Since the mounts
 * belong to the whole process, the newest Files sets them up and its destruction hands them to the
 * one before.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// PhysicsFS has one set of mounts for the process; it belongs to the newest of these.
std::vector<Files*> instances;

// The list is a copy of the search path, so unmounting while walking it is sound; it has to be
// freed separately.
void unmountAll() {
    char** mounts = PHYSFS_getSearchPath();
    for (char** mount = mounts; *mount; ++mount) PHYSFS_unmount(*mount);
    PHYSFS_freeList(mounts);
}

/// An archive's file read through a buffer of its own. PhysicsFS reads a zip's index a field of two or four bytes at a
/// time, which from the file itself is a system call each: thousands for the game's archive.
class BufferedArchive {
public:
    static constexpr size_t kBufferBytes = 16 << 10;

    /// Null when the file cannot be opened.
    static PHYSFS_Io* open(const std::string& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return nullptr;
        struct stat status {};
        if (fstat(descriptor, &status) != 0) {
            ::close(descriptor);
            return nullptr;
        }
        // From here the archive object owns the descriptor and closes it in its destructor;
        // destroy later frees both this object and the PHYSFS_Io.
        auto* archive = new BufferedArchive(path, descriptor, static_cast<uint64_t>(status.st_size));
        return new PHYSFS_Io{.version = 0,
                             .opaque = archive,
                             .read = read,
                             .write = nullptr,
                             .seek = seek,
                             .tell = tell,
                             .length = length,
                             .duplicate = duplicate,
                             .flush = flush,
                             .destroy = destroy};
    }

private:
    BufferedArchive(std::string path, int descriptor, uint64_t length)
        : path_(std::move(path)), descriptor_(descriptor), length_(length) {}
    ~BufferedArchive() { ::close(descriptor_); }

    static BufferedArchive& of(PHYSFS_Io* io) { return *static_cast<BufferedArchive*>(io->opaque); }

    // Reads through the buffer until the request is met, the archive ends or a read fails. With
    // bytes 0 to 16383 buffered, a read of 40000 at 16000 copies 384 from the buffer and fetches
    // the remaining 39616 directly.
    static PHYSFS_sint64 read(PHYSFS_Io* io, void* into, PHYSFS_uint64 length) {
        BufferedArchive& archive = of(io);
        auto* out = static_cast<char*>(into);
        PHYSFS_uint64 done = 0;
        while (done < length && archive.position_ < archive.length_) {
            const uint64_t wanted = length - done;
            if (archive.position_ < archive.bufferStart_ ||
                archive.position_ >= archive.bufferStart_ + archive.buffer_.size()) {
                // A large read goes past the buffer, straight into the caller's memory.
                if (wanted >= kBufferBytes) {
                    // pread leaves the descriptor's own offset alone, so position_ is the only
                    // record of where reading stands. The buffer keeps its old range, which is
                    // still valid.
                    const ssize_t got =
                        pread(archive.descriptor_, out + done, wanted, static_cast<off_t>(archive.position_));
                    if (got <= 0) break;
                    done += static_cast<uint64_t>(got);
                    archive.position_ += static_cast<uint64_t>(got);
                    continue;
                }
                archive.buffer_.resize(kBufferBytes);
                const ssize_t got = pread(archive.descriptor_, archive.buffer_.data(), kBufferBytes,
                                          static_cast<off_t>(archive.position_));
                // Shrunk to what really came, because the range test above and the copy below take
                // the buffer's size as the count of valid bytes. After a failure it is empty, so
                // the next read tries again.
                archive.buffer_.resize(got > 0 ? static_cast<size_t>(got) : 0);
                archive.bufferStart_ = archive.position_;
                if (got <= 0) break;
            }
            const uint64_t offset = archive.position_ - archive.bufferStart_;
            const uint64_t taken = std::min<uint64_t>(wanted, archive.buffer_.size() - offset);
            std::copy_n(archive.buffer_.data() + offset, taken, out + done);
            done += taken;
            archive.position_ += taken;
        }
        // An error is reported only when nothing was read before the end. Bytes already copied are
        // returned as a short count, and a read at the end gives 0.
        if (done == 0 && length > 0 && archive.position_ < archive.length_) return -1;
        return static_cast<PHYSFS_sint64>(done);
    }
    // The end itself is a valid position. The buffer is kept, so going back to a place within it
    // costs no system call.
    static int seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
        if (offset > of(io).length_) return 0;
        of(io).position_ = offset;
        return 1;
    }
    static PHYSFS_sint64 tell(PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(of(io).position_); }
    static PHYSFS_sint64 length(PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(of(io).length_); }
    // The duplicate has its own descriptor, buffer and position, starting at 0, so reading one
    // does not move the other.
    static PHYSFS_Io* duplicate(PHYSFS_Io* io) { return open(of(io).path_); }
    static int flush(PHYSFS_Io*) { return 1; }
    static void destroy(PHYSFS_Io* io) {
        delete &of(io);
        delete io;
    }

    std::string path_;
    int descriptor_;
    uint64_t length_;
    uint64_t position_ = 0;
    std::vector<char> buffer_;
    // The buffer holds the bytes from here up to its size; it starts empty, so the first read has
    // to fetch.
    uint64_t bufferStart_ = 0;
};

/// Appends an archive to the search path. One already there is left as it is: PhysicsFS would report success for it
/// without taking the new file, which would then stay open.
bool mountArchiveFile(const fs::path& archive) {
    if (PHYSFS_getMountPoint(archive.c_str()) != nullptr) return true;
    PHYSFS_Io* io = BufferedArchive::open(archive);
    if (!io) return false;
    if (PHYSFS_mountIo(io, archive.c_str(), nullptr, 1) != 0) return true;
    // A failed mount leaves the io with the caller, so it is destroyed here or its descriptor
    // would stay open.
    io->destroy(io);
    return false;
}

bool isFile(const std::string& name) {
    PHYSFS_Stat stat;
    return PHYSFS_stat(name.c_str(), &stat) != 0 && stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

}  // namespace

Files::Files(fs::path packageFolder, fs::path writableFolder)
    : packageFolder_(std::move(packageFolder)), writableFolder_(std::move(writableFolder)) {
    if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
    // Added before remounting, as the newest instance is the one that owns the mounts.
    instances.push_back(this);
    remount();
}

Files::~Files() {
    std::erase(instances, this);
    if (instances.empty()) {
        PHYSFS_deinit();
    } else {
        // The mounts may have been those of the instance now going, so the newest one left sets up
        // its own.
        instances.back()->remount();
    }
}

// Every mount is appended, and PhysicsFS takes the first that has a file. The order here therefore
// lets an update replace what an archive holds, and an archive what the package holds.
void Files::remount() {
    unmountAll();
    resolved_.clear();
    PHYSFS_mount(updateFolder().c_str(), nullptr, 1);
    for (const fs::path& archive : archives_) mountArchiveFile(archive);
    PHYSFS_mount(packageFolder_.c_str(), nullptr, 1);
}

// Prefixes are tried in the order added and joined to the name as they are, without a slash
// between. Remembered names are dropped because one not found so far may exist under the new
// prefix.
void Files::addSearchPath(std::string_view prefix) {
    if (std::ranges::find(searchPaths_, prefix) != searchPaths_.end()) return;
    searchPaths_.emplace_back(prefix);
    resolved_.clear();
}

bool Files::mountArchive(const fs::path& archive) {
    std::error_code ignored;
    if (!fs::is_regular_file(archive, ignored)) return false;
    if (std::ranges::find(archives_, archive) != archives_.end()) return true;
    // An archive goes before the package folder. That folder is taken off and put back behind it, because mounting
    // everything anew would read the index of every archive again.
    const bool packageOff = PHYSFS_unmount(packageFolder_.c_str()) != 0;
    const bool mounted = mountArchiveFile(archive);
    // Recorded before the remount below, which mounts only what archives_ lists.
    if (mounted) archives_.push_back(archive);
    if (packageOff) {
        PHYSFS_mount(packageFolder_.c_str(), nullptr, 1);
        resolved_.clear();
    } else if (mounted) {
        // Without the package folder taken off first, the archive may stand behind it; laying out
        // all mounts again gives the proper order.
        remount();
    }
    return mounted;
}

void Files::unmountArchives() {
    archives_.clear();
    remount();
}

void Files::purgeCachedEntries() {
    remount();
}

// Gives the name with the first prefix under which a regular file exists, or an empty string. With
// prefixes "a/" and "b/" and only b/x.png present, "x.png" gives "b/x.png".
const std::string& Files::resolve(std::string_view name) const {
    if (const auto known = resolved_.find(name); known != resolved_.end()) return known->second;
    // The entry is made before the search, so a miss is remembered as well, as an empty string: a
    // file that appears later is not found until resolved_ is cleared.
    std::string& found = resolved_[std::string(name)];
    for (const std::string& prefix : searchPaths_) {
        if (std::string candidate = prefix + std::string(name); isFile(candidate)) return found = std::move(candidate);
    }
    return found;
}

bool Files::exists(std::string_view name) const {
    return !resolve(name).empty();
}

// Tells how early a file is found: the index of its prefix, then that of its mount, both from 0,
// with lower ones searched first.
std::optional<std::pair<size_t, size_t>> Files::placeOf(std::string_view name) const {
    const std::string& path = resolve(name);
    const char* mount = path.empty() ? nullptr : PHYSFS_getRealDir(path.c_str());
    if (!mount) return std::nullopt;
    // resolve built the path as prefix + name, so a matching length and start are enough to
    // recover the prefix.
    const auto prefix = std::ranges::find_if(searchPaths_, [&](const std::string& start) {
        return path.size() == start.size() + name.size() && path.starts_with(start);
    });
    char** mounts = PHYSFS_getSearchPath();
    size_t rank = 0;
    while (mounts[rank] && std::string_view(mounts[rank]) != mount) ++rank;
    PHYSFS_freeList(mounts);
    return std::pair(static_cast<size_t>(prefix - searchPaths_.begin()), rank);
}

// An empty file gives an empty string; nothing is returned for a file that is absent, has no known
// length or cannot be read to its full length.
std::optional<std::string> Files::tryRead(std::string_view name) const {
    const std::string& path = resolve(name);
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(
        path.empty() ? nullptr : PHYSFS_openRead(path.c_str()), &PHYSFS_close);
    const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
    if (length < 0) return std::nullopt;
    std::string content(length, '\0');
    if (PHYSFS_readBytes(file.get(), content.data(), length) != length) return std::nullopt;
    return content;
}

std::optional<fs::path> Files::pathOnDisk(std::string_view name) const {
    const std::string& path = resolve(name);
    const char* folder = path.empty() ? nullptr : PHYSFS_getRealDir(path.c_str());
    std::error_code ignored;
    // For a file from an archive the mount is the archive itself, not a directory, so there is no
    // path to give.
    if (!folder || !fs::is_directory(folder, ignored)) return std::nullopt;
    return fs::path(folder) / path;
}

std::optional<std::string> Files::read(std::string_view name) const {
    auto content = tryRead(name);
    if (!content) reportMissing("file", name);
    return content;
}

// Merges the entries under all prefixes and mounts into sorted names without their prefix.
// Subfolders are among them, and a name found under several prefixes appears once.
std::vector<std::string> Files::list(std::string_view folder) const {
    std::vector<std::string> names;
    for (const std::string& prefix : searchPaths_) {
        char** entries = PHYSFS_enumerateFiles((prefix + std::string(folder)).c_str());
        for (char** entry = entries; entry && *entry; ++entry) names.emplace_back(*entry);
        PHYSFS_freeList(entries);
    }
    std::ranges::sort(names);
    // unique removes only neighbouring duplicates, which is why the names are sorted first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string denserFileName(std::string_view path, int density) {
    const size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && path.find('/', dot) == std::string_view::npos;
    const size_t stemEnd = hasExtension ? dot : path.size();
    return std::string(path.substr(0, stemEnd)) + "@" + std::to_string(density) + "x" +
           std::string(path.substr(stemEnd));
}

fs::path defaultPackageFolder() {
    // Programs lie in build/<preset>/bin, beside that build's package.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

fs::path defaultWritableFolder() {
    // An empty variable counts as unset. Without HOME either, the folder is relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "peach-banner";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/peach-banner";
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it has to be ruled out separately.
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

// Writes a draft beside the target and renames it over the target, so a failed write leaves the
// old content in place. Being in the same folder keeps both on one file system, as a rename needs.
bool writeFileAtomically(const fs::path& path, std::string_view content, std::error_code& error) {
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = fs::path(path) += ".tmp";
    std::error_code ignored;
    fs::remove(draft, ignored);
    // Cleared so that an earlier call's error is not taken for this one's; if the stream fails
    // without setting errno, EIO stands in.
    errno = 0;
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), std::ssize(content));
    // Closing flushes what is still buffered, so a full disk may show only here; the stream is
    // tested afterwards for that reason.
    file.close();
    // The cause is read at once: removing the draft below sets errno again.
    if (!file) error = std::error_code(errno ? errno : EIO, std::generic_category());
    // A successful rename also clears any error left by creating the folders.
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, ignored);
    return false;
}

bool writeFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    return writeFileAtomically(path, content, ignored);
}

}  // namespace engine
