/*
 * Keeps one save folder: a file for each key, a preference store, a lock file, and subfolders for
 * staged and set-aside files. Opening takes the lock, opens the store and finishes an interrupted
 * commit; if that fails, the folder is opened read-only with the preferences copied into memory.
 * File contents are written under .staging and renamed into place, so a reader finds the old file
 * or the new one. Disk operations announce themselves through Step, which lets an observer follow
 * them.
 */
#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Commit.h"
#include "engine/storage/FileName.h"
#include "engine/storage/StorageError.h"
#include "engine/time/Clock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The leading dots keep these apart from saved files: FileNameForKey escapes a leading dot, and
// KeyForFileName refuses one, so FileKeys does not list them.
constexpr const char* kPreferenceFile = ".preferences.sqlite";
constexpr const char* kLockFile = ".lock";
constexpr const char* kStagingFolder = ".staging";
constexpr const char* kUnreadableFolder = ".unreadable";

// The failure errno names, read at once so nothing else can change it.
StorageError SystemError(const std::string& what, const fs::path& path) {
    const int number = errno;
    return StorageError(what + " " + path.string() + ": " + std::strerror(number), number);
}

void CreateFolder(const fs::path& folder) {
    // A folder that already exists is no error here.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw StorageError("cannot create " + folder.string() + ": " + error.message(), error.value());
}

// Another program holds the folder: the one case an open refuses.
class FolderInUseError : public StorageError {
public:
    using StorageError::StorageError;
};

// Sorts an errno for the read-only report. 0, meaning no known system error, falls under Other.
Storage::WriteFault FaultOf(int systemError) {
    switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS: return Storage::WriteFault::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Storage::WriteFault::NoSpace;
    default: return Storage::WriteFault::Other;
    }
}

// Local time as YYYYMMDD-HHMMSS, 15 characters and the terminator, so names sort by time. Two
// calls within a second give the same stamp; UnreadableCornerPath deals with that.
std::string Stamp() {
    const std::tm now = Clock::Instance().LocalNow();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &now);
    return stamp;
}

}  // namespace

Storage::Storage(fs::path folder) : Storage(std::move(folder), Options{}) {}

Storage::Storage(fs::path folder, Options options)
    : folder_(std::move(folder)), options_(options), stepObserver_(std::move(options_.stepObserver)) {
    // Opening a store where nothing can grow leaves its side files behind,
    // empty; those this open made go again, so the folder stays as it was.
    std::vector<fs::path> absentSideFiles;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        fs::path side = folder_ / (std::string(kPreferenceFile) + suffix);
        if (!fs::exists(side, error)) absentSideFiles.push_back(std::move(side));
    }
    try {
        OpenForWriting();
    } catch (const FolderInUseError&) {
        // No read-only fallback here, since the program holding the folder may be changing it.
        throw;
    } catch (const std::exception& e) {
        prefs_.reset();
        // The lock must go before OpenReadOnly: flock belongs to the opened file, so an exclusive
        // lock still held here would refuse the shared one, even within this process.
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = -1;
        // Exceptions of other types, such as filesystem_error, carry no number here and count as
        // 0.
        const auto* storageError = dynamic_cast<const StorageError*>(&e);
        OpenReadOnly(e.what(), FaultOf(storageError ? storageError->SystemErrorNumber() : 0));
        for (const fs::path& side : absentSideFiles) {
            std::error_code error;
            // A side file with content may hold committed data, so it stays.
            if (fs::is_regular_file(side, error) && fs::file_size(side, error) == 0) fs::remove(side, error);
        }
    }
}

void Storage::OpenForWriting() {
    CreateFolder(folder_);
    CreateFolder(folder_ / kStagingFolder);
    const fs::path lockPath = folder_ / kLockFile;
    // O_CLOEXEC keeps a started program from inheriting the descriptor, and with it the lock.
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) throw SystemError("cannot open", lockPath);
    // LOCK_NB fails at once instead of waiting. The lock comes before the store is opened and
    // before Recover, which deletes staged files that might belong to a running program.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0)
        throw FolderInUseError("the data folder " + folder_.string() + " is in use by another program");
    const fs::path store = folder_ / kPreferenceFile;
    try {
        prefs_ = std::make_unique<PreferenceStore>(store, options_.durable);
    } catch (const DamagedStoreError& e) {
        // Moves the damaged file away, so the second attempt starts a new one. If that fails too,
        // the constructor falls back to read-only.
        KeepDamagedStore(e.what());
        prefs_ = std::make_unique<PreferenceStore>(store, options_.durable);
    }
    Recover();
}

void Storage::OpenReadOnly(const std::string& reason, WriteFault fault) {
    // Still kept from a program that holds the folder, when the lock file can be read.
    const fs::path lockPath = folder_ / kLockFile;
    lockFd_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    // Shared locks let several read-only opens coexist but clash with a writer's exclusive one.
    // Without a readable lock file the open goes on unlocked, with lockFd_ at -1.
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_SH | LOCK_NB) != 0) {
        ::close(lockFd_);
        throw FolderInUseError("the data folder " + folder_.string() + " is in use by another program");
    }
    // SetInt, SetString and DeleteKey keep working on this copy for the run, while file writes are
    // refused by RequireWritable.
    prefs_ = PreferenceStore::InMemoryCopy(folder_ / kPreferenceFile);
    readOnlyReason_ = reason;
    readOnlyFault_ = fault;
    Log::Error("The data folder " + folder_.string() + " cannot be written (" + reason +
               "): progress cannot be saved in this run; the save there is left as it is");
}

void Storage::KeepDamagedStore(const std::string& reason) {
    const fs::path target = UnreadableCornerPath(kPreferenceFile, "");
    // The side files move along under matching names, such as target plus "-wal". Left behind, an
    // old log would lie beside the new database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = folder_ / (std::string(kPreferenceFile) + suffix);
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        Rename(from, target.string() + suffix);
    }
    SyncFolder(target.parent_path());
    SyncFolder(folder_);
    damagedStoreKeptAs_ = target;
    Log::Error("The preference store is damaged (" + reason + "): it is kept as " + target.string() +
               " and a new one is started; the save is rebuilt from the record files");
}

void Storage::RequireWritable() const {
    if (readOnlyReason_)
        throw StorageError("the data folder " + folder_.string() + " cannot be written (" + *readOnlyReason_ + ")");
}

Storage::~Storage() {
    // The store closes while the lock is still held, so no other program opens it in between.
    prefs_.reset();
    if (lockFd_ >= 0) ::close(lockFd_);
}

fs::path Storage::PathOf(std::string_view key) const {
    if (key.empty()) throw StorageError("a file needs a key");
    return folder_ / FileNameForKey(key);
}

fs::path Storage::StagingPathOf(const std::string& fileName) const {
    return folder_ / kStagingFolder / fileName;
}

void Storage::Step() const {
    if (stepObserver_) stepObserver_();
}

// Writes the whole content to the path, replacing what is there. Durable stores also sync it
// before returning, so a later rename cannot expose a file whose bytes are not on disk yet.
void Storage::WriteAndSync(const fs::path& path, std::string_view bytes) const {
    RequireWritable();
    Step();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw SystemError("cannot create", path);
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked: of 10 it may take 6, and the next round sends
        // the other 4. EINTR means that nothing was written, so the same part is sent again.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Built before close, which may change errno.
            const StorageError failure = SystemError("cannot write", path);
            ::close(fd);
            throw failure;
        }
        written += static_cast<size_t>(n);
        Step();
    }
    if (options_.durable) {
        Step();
        if (::fsync(fd) != 0) {
            const StorageError failure = SystemError("cannot sync", path);
            ::close(fd);
            throw failure;
        }
    }
    // Some file systems report a failed write as late as this.
    if (::close(fd) != 0) throw SystemError("cannot close", path);
}

// Syncing a file does not make its name durable; that takes a sync of the folder holding it, after
// a create or a rename.
void Storage::SyncFolder(const fs::path& folder) const {
    if (!options_.durable) return;
    Step();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw SystemError("cannot open", folder);
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) throw SystemError("cannot sync", folder);
}

void Storage::Rename(const fs::path& from, const fs::path& to) const {
    RequireWritable();
    Step();
    std::error_code error;
    // Replaces an existing target in one step. Staging lies inside the data folder, which normally
    // keeps both paths on one file system, as rename requires.
    fs::rename(from, to, error);
    if (error)
        throw StorageError("cannot rename " + from.string() + " to " + to.string() + ": " + error.message(),
                           error.value());
}

// Runs on each open for writing, under the lock. It can be repeated after another crash: finished
// renames are skipped, and the list is cleared once the folder is synced.
void Storage::Recover() {
    // Renames left over from a commit whose transaction went through.
    const std::vector<std::string> pending = prefs_->PendingFiles();
    for (const std::string& name : pending) {
        const fs::path staged = StagingPathOf(name);
        if (!fs::exists(staged)) continue;  // renamed before the crash
        Rename(staged, folder_ / name);
    }
    if (!pending.empty()) {
        SyncFolder(folder_);
        Step();
        prefs_->ClearPendingFiles();
    }
    // Anything else staged belongs to a commit that never happened.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / kStagingFolder)) {
        // A leftover that cannot be removed does not stop the open; the next one tries again.
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

bool Storage::FileExists(std::string_view key) const {
    std::error_code error;
    return fs::is_regular_file(PathOf(key), error);
}

std::optional<std::string> Storage::ReadFile(std::string_view key) const {
    const fs::path path = PathOf(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A missing file gives nothing, while one that exists but cannot be opened is an error, so
        // the caller does not take it for a new save.
        if (!FileExists(key)) return std::nullopt;
        throw SystemError("cannot read", path);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Checks the input alone: for an empty file the insertion marks the output stream as failed,
    // yet the result is rightly an empty string.
    if (in.bad()) throw SystemError("cannot read", path);
    return std::move(bytes).str();
}

std::vector<std::string> Storage::FileKeys() const {
    std::vector<std::string> keys;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        if (!entry.is_regular_file()) continue;
        if (auto key = KeyForFileName(entry.path().filename().string())) keys.push_back(std::move(*key));
    }
    // Directory order is unspecified, so sorting gives callers a stable list.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Takes effect at once, without the grouping a Commit gives.
void Storage::SetInt(std::string_view key, int value) {
    Step();
    prefs_->SetInt(key, value);
}

void Storage::SetString(std::string_view key, std::string_view value) {
    Step();
    prefs_->SetString(key, value);
}

void Storage::DeleteKey(std::string_view key) {
    Step();
    prefs_->DeleteKey(key);
}

// Replaces one file without a Commit. No pending entry is made, so a crash before the rename keeps
// the old file, and Recover removes the staged one.
void Storage::WriteFile(std::string_view key, std::string_view bytes) {
    const std::string name = FileNameForKey(key);
    const fs::path staged = StagingPathOf(name + ".tmp");
    WriteAndSync(staged, bytes);
    Rename(staged, folder_ / name);
    SyncFolder(folder_);
}

fs::path Storage::UnreadableCornerPath(const std::string& fileName, std::string_view what) {
    RequireWritable();
    const fs::path corner = folder_ / kUnreadableFolder;
    CreateFolder(corner);
    const std::string base = fileName + "." + std::string(what) + Stamp();
    fs::path target = corner / base;
    // A taken name gets a number: base, then base.2, then base.3, so earlier copies are kept.
    for (int n = 2; fs::exists(target); ++n) target = corner / (base + "." + std::to_string(n));
    return target;
}

fs::path Storage::SetAside(std::string_view key) {
    const fs::path target = UnreadableCornerPath(FileNameForKey(key), "");
    Rename(PathOf(key), target);
    // The folder that gained the file is synced before the one that lost it.
    SyncFolder(target.parent_path());
    SyncFolder(folder_);
    return target;
}

// Writes a copy of the value to a file, an integer as decimal text, so 42 becomes "42". The
// preference itself stays in the store.
fs::path Storage::SetAsidePreference(std::string_view key) {
    std::string value;
    if (const auto text = prefs_->GetString(key)) value = *text;
    else if (const auto number = prefs_->GetInt(key)) value = std::to_string(*number);
    else throw StorageError("no preference " + std::string(key));
    const fs::path target = UnreadableCornerPath(FileNameForKey(key), "preference.");
    WriteAndSync(target, value);
    SyncFolder(target.parent_path());
    return target;
}

// The Commit holds a reference to this Storage and must not outlive it.
Commit Storage::BeginCommit() { return Commit(*this); }

}  // namespace engine
