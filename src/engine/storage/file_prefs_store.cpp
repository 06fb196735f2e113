#include "engine/storage/file_prefs_store.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What reading one settings file found.
struct FileRead {
    // Suspect: settings, but not a profile this program wrote (no known key, or a known key of another
    // kind); used only when no good backup stands beside it, and never made the backup.
    enum class Status { Missing, Damaged, Suspect, Good };
    Status status = Status::Missing;
    PrefMap values;
    int skipped = 0;      // entries of a type the store does not hold
    std::string problem;  // why a damaged file could not be used
};

FileRead Damaged(std::string problem) {
    FileRead read;
    read.status = FileRead::Status::Damaged;
    read.problem = std::move(problem);
    return read;
}

// The stored value of one JSON entry, or nothing when the store cannot hold it.
std::optional<PrefValue> ToPrefValue(const json& entry) {
    switch (entry.type()) {
        case json::value_t::number_integer: {
            auto n = entry.get<std::int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return std::nullopt;
            return static_cast<int>(n);
        }
        case json::value_t::number_unsigned: {
            auto n = entry.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(n);
        }
        case json::value_t::number_float: {
            double d = entry.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(d);
        }
        case json::value_t::string:
            return entry.get<std::string>();
        default:
            return std::nullopt;
    }
}

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1 and reads
// back as exactly 0.1f.
// fmt writes that text (the browser build's standard library has no floating-point to_chars); strtod reads
// it in the C locale the game never leaves.
double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

// The whole file, or nothing when it cannot be opened or read (a failed read throws from the buffer).
std::optional<std::string> ReadText(const fs::path& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A file the game may write itself (every key deleted), so it is used quietly when nothing better is there.
const std::string NO_PROFILE_KEY = "holds no profile key";

// Why the values do not look like a profile of `known` keys; empty when they do (or nothing is known).
std::string ProfileProblem(const json& root, const PrefKinds& known) {
    if (known.empty()) return {};
    int recognised = 0;
    for (const auto& [key, entry] : root.items()) {
        auto kind = known.find(key);
        if (kind == known.end()) continue;
        std::optional<PrefValue> value = ToPrefValue(entry);
        if (!value || value->index() != static_cast<std::size_t>(kind->second))
            return "\"" + key + "\" holds a value of the wrong kind";
        ++recognised;
    }
    return recognised == 0 ? NO_PROFILE_KEY : "";
}

FileRead ReadPrefsFile(const fs::path& path, const PrefKinds& known) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::none) return Damaged("cannot be checked: " + ec.message());
    if (!fs::exists(status)) return {};
    if (!fs::is_regular_file(status)) return Damaged("not a regular file");
    std::optional<std::string> text = ReadText(path);
    if (!text) return Damaged("cannot be read");
    json root;
    try {
        root = json::parse(*text);
    } catch (const json::parse_error& e) {
        return Damaged("not valid JSON at byte " + std::to_string(e.byte));
    } catch (const json::exception&) {
        // A number beyond a double's range (1e400) is valid JSON text the parser cannot hold.
        return Damaged("holds a number out of range");
    }
    if (!root.is_object()) return Damaged("not a JSON object");
    FileRead read;
    read.problem = ProfileProblem(root, known);
    read.status = read.problem.empty() ? FileRead::Status::Good : FileRead::Status::Suspect;
    for (const auto& [key, entry] : root.items()) {
        if (auto value = ToPrefValue(entry))
            read.values.emplace(key, std::move(*value));
        else
            ++read.skipped;
    }
    return read;
}

json ToJson(const PrefValue& value) {
    if (const float* f = std::get_if<float>(&value)) return ShortestDouble(*f);
    return std::visit([](const auto& v) { return json(v); }, value);
}

bool Storable(const PrefValue& value) {
    const float* f = std::get_if<float>(&value);
    return !f || std::isfinite(*f);
}

std::string Serialize(const PrefMap& values) {
    json root = json::object();
    for (const auto& [key, value] : values)
        if (Storable(value)) root[key] = ToJson(value);
    // Text typed by the player may hold invalid UTF-8; it is written with replacement characters.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string ErrnoText(const fs::path& path) { return path.string() + ": " + std::strerror(errno); }

// Writes the whole text to `path` and waits until it is on disk.
std::string WriteDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText(path);
    std::string error;
    for (std::size_t done = 0; done < text.size() && error.empty();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            error = ErrnoText(path);
    }
    if (error.empty() && ::fsync(fd) != 0) error = ErrnoText(path);
    if (::close(fd) != 0 && error.empty()) error = ErrnoText(path);
    return error;
}

// Makes the renames in `dir` survive a power cut; a directory that cannot be synced is not an error.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Describe(const FileRead& read) {
    switch (read.status) {
        case FileRead::Status::Missing:
            return "missing";
        case FileRead::Status::Suspect:
            return "not a profile (" + read.problem + ")";
        default:
            return "damaged (" + read.problem + ")";
    }
}

bool Usable(const FileRead& read) {
    return read.status == FileRead::Status::Good || read.status == FileRead::Status::Suspect;
}

}  // namespace

FilePrefsStore::FilePrefsStore(fs::path path, PrefKinds knownKeys)
    : file(std::move(path)), known(std::move(knownKeys)) {}

fs::path FilePrefsStore::SiblingPath(const char* suffix) const {
    fs::path sibling = file;
    sibling += suffix;
    return sibling;
}

fs::path FilePrefsStore::backupPath() const { return SiblingPath(".bak"); }

PrefMap FilePrefsStore::Load() {
    RemoveStaleTemps();
    FileRead used = ReadPrefsFile(file, known);
    fs::path usedPath = file;
    if (used.status != FileRead::Status::Good) {
        FileRead main = std::move(used);
        used = ReadPrefsFile(backupPath(), known);
        usedPath = backupPath();
        bool firstRun = main.status == FileRead::Status::Missing && used.status == FileRead::Status::Missing;
        if (used.status == FileRead::Status::Good)
            std::fprintf(stderr, "settings: %s is %s; using the backup %s\n", file.c_str(),
                         Describe(main).c_str(), usedPath.c_str());
        else if (main.status == FileRead::Status::Suspect) {
            // Without a good backup the file is all there is; its values of the wrong kind read as defaults.
            if (main.problem != NO_PROFILE_KEY)
                std::fprintf(stderr,
                             "settings: %s is %s and its backup is %s; using it, the wrong values read as "
                             "their defaults\n",
                             file.c_str(), Describe(main).c_str(), Describe(used).c_str());
            used = std::move(main);
            usedPath = file;
        } else if (!firstRun)
            std::fprintf(stderr, "settings: %s is %s and its backup is %s; using %s\n", file.c_str(),
                         Describe(main).c_str(), Describe(used).c_str(),
                         Usable(used) ? "the backup" : "defaults");
    }
    if (used.skipped > 0)
        std::fprintf(stderr,
                     "settings: %s: skipped %d entries that are not a 32-bit int, a float or a string\n",
                     usedPath.c_str(), used.skipped);
    return std::move(used.values);
}

bool FilePrefsStore::Write(const PrefMap& values) {
    std::string error = Replace(Serialize(values));
    if (error.empty()) return true;
    std::fprintf(stderr, "settings: could not save %s: %s\n", file.c_str(), error.c_str());
    return false;
}

std::string FilePrefsStore::Replace(const std::string& text) const {
    std::error_code ec;
    fs::path dir = file.parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) return dir.string() + ": " + ec.message();
    fs::path temp = TempPath("");
    std::string error = WriteDurably(temp, text);
    // What goes into place is read back first: a short write or a full disk never replaces a good file.
    if (error.empty() && ReadPrefsFile(temp, {}).status != FileRead::Status::Good)
        error = temp.string() + ": did not read back as written";
    if (error.empty()) error = KeepBackup();
    if (error.empty()) {
        fs::rename(temp, file, ec);
        if (ec) error = file.string() + ": " + ec.message();
    }
    if (!error.empty()) {
        fs::remove(temp, ec);
        return error;
    }
    SyncDirectory(dir);
    return {};
}

// Points the backup at the current file's contents in one rename, so at every moment both the file and
// a backup exist. A hard link costs nothing; where links are not supported the file is copied. The staged
// copy is what is read back, so only contents seen to be a good profile ever become the backup; a damaged
// current file is simply replaced and the old backup stays.
std::string FilePrefsStore::KeepBackup() const {
    fs::path staged = TempPath(".bak");
    std::error_code ec;
    fs::remove(staged, ec);
    fs::create_hard_link(file, staged, ec);
    if (ec) fs::copy_file(file, staged, fs::copy_options::overwrite_existing, ec);
    if (ec) return {};  // no current file to keep
    if (ReadPrefsFile(staged, known).status == FileRead::Status::Good) fs::rename(staged, backupPath(), ec);
    std::string error = ec ? backupPath().string() + ": " + ec.message() : std::string();
    fs::remove(staged, ec);
    return error;
}

// "<path><infix>.<pid>.tmp": each program stages its own files, so two never write into one.
fs::path FilePrefsStore::TempPath(const std::string& infix) const {
    return SiblingPath((infix + "." + std::to_string(::getpid()) + ".tmp").c_str());
}

// Removes the staged files of programs that are no longer running (a save cut short by a kill).
void FilePrefsStore::RemoveStaleTemps() const {
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".";
    fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (middle.starts_with("bak.")) middle.erase(0, 4);
        int pid = 0;
        auto [end, parseError] = std::from_chars(middle.data(), middle.data() + middle.size(), pid);
        if (parseError != std::errc() || end != middle.data() + middle.size() || pid <= 0) continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

}  // namespace engine
