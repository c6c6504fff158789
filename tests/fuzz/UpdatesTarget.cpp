// A hostile update server: the launcher's archive, the update list and the files that it names, archives to be
// unpacked among them. The updater works in a folder of its own; afterwards nothing outside its "upd/" may have
// changed, nothing in it may be a link, and the archives are mounted and read as the game does.
//
// The input is a series of replies, each after a line "--8<--" but the first: the launcher's archive, the list, and
// then the files in the order in which they are asked for. The first byte of each shapes it: its low three bits the
// status, its bit 3 a break of the connection after the body, its bits 4 and 5 the size of the pieces in which the
// body arrives. A request with no reply left gets a 404.

#include <map>

#include "Target.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "mkupdate/ZipWriter.h"
#include "support/Sandbox.h"
#include "update/launcher/CheckCode.h"
#include "update/launcher/Updater.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using launcher::FileList;
using launcher::UpdateRetType;

constexpr std::string_view kSeparator = "\n--8<--\n";
constexpr char kServer[] = "http://updates.local/";
constexpr char kPackage[] = "package";
/// Deep enough below the input's folder that a name climbing out of "upd/" lands where it is seen.
constexpr char kWritable[] = "a/b/c/data";
constexpr char kLauncherZip[] = "lib/32b/launcher.zip";
constexpr char kGameZip[] = "lib/32b/game.zip";
/// Each pass of the updater must end within this time, and there are at most three: the first, and one restart
/// each for a new build and a new launcher.
constexpr double kMostPassTime = 120;
constexpr int kMostPasses = 3;
constexpr double kStep = 0.1;

constexpr std::array kStatuses{200, 200, 200, 404, 500, 302, 0, 206};
constexpr std::array<size_t, 4> kPieceSizes{0, 1, 100, 65536};

using Tree = std::map<std::string, std::string>;

/// What the installation ships: two loose files and the two archives.
Tree packaged() {
    return {
        {"res/same.txt", "same"},
        {"res/changed.txt", "old"},
        {kLauncherZip, mkupdate::zipOf({{"res/launcher.txt", "launcher one"}})},
        {kGameZip, mkupdate::zipOf({{"res/game.txt", "game one"}, {"res/Json/table.json", "{}"}})},
    };
}

FileList listOf(const Tree& files, std::string version) {
    FileList list{.appVersion = 1, .version = {std::move(version)}, .dirPaths = {"lib", "lib/32b", "res"}};
    for (const auto& [name, content] : files) {
        list.fileInfoList.push_back({name, launcher::fileDataMd5(content), static_cast<double>(content.size()),
                                     name.ends_with(".zip") && !name.starts_with("lib/")});
    }
    return list;
}

void writeTree(const fs::path& root, const Tree& files) {
    for (const auto& [name, content] : files) {
        fs::create_directories((root / name).parent_path());
        engine::writeFileAtomically(root / name, content);
    }
}

/// Every entry below the root, but for those below `skipped`, with its kind and content.
Tree snapshot(const fs::path& root, const fs::path& skipped) {
    Tree tree;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path& path = entry->path();
        if (path == skipped) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string name = fs::relative(path, root).string();
        if (entry->is_symlink()) {
            tree[name] = "link to " + fs::read_symlink(path).string();
        } else if (entry->is_regular_file()) {
            tree[name] = engine::readWholeFile(path).value_or("(unreadable)");
        } else {
            tree[name] = "folder";
        }
    }
    return tree;
}

/// The update server, playing the replies of the input.
class Server {
public:
    explicit Server(std::string_view input) {
        for (size_t at = 0; at != input.npos;) {
            const size_t end = input.find(kSeparator, at);
            replies_.push_back(parse(input.substr(at, end == input.npos ? input.npos : end - at)));
            at = end == input.npos ? end : end + kSeparator.size();
        }
    }

    /// Answers whatever waits.
    void serve(LocalWeb& web) {
        for (const WebRequest& request : web.waiting()) web.answerNext(replyTo(request.url));
    }

private:
    static WebReply parse(std::string_view part) {
        if (part.empty()) return {.status = 200};
        const auto shape = static_cast<uint8_t>(part[0]);
        return {.status = kStatuses[shape & 7],
                .body = std::string(part.substr(1)),
                .pieceSize = kPieceSizes[(shape >> 4) & 3],
                .cutOff = (shape & 8) != 0};
    }

    WebReply replyTo(const std::string& url) {
        const std::string name = url.substr(std::string_view(kServer).size());
        if (name == kLauncherZip) return replies_.empty() ? WebReply{.status = 404} : replies_[0];
        if (name == launcher::fListName) return replies_.size() < 2 ? WebReply{.status = 404} : replies_[1];
        const size_t next = 2 + filesServed_++;
        return next < replies_.size() ? replies_[next] : WebReply{.status = 404};
    }

    std::vector<WebReply> replies_;
    size_t filesServed_ = 0;
};

}  // namespace

std::vector<std::string> seeds() {
    const auto reply = [](uint8_t shape, const std::string& body) { return static_cast<char>(shape) + body; };
    const Tree base = packaged();
    const std::string sameLauncher = reply(0, base.at(kLauncherZip));
    const std::string newGame = mkupdate::zipOf({{"res/game.txt", "game two"}, {"res/extra.txt", "extra"}});
    const std::string pack = mkupdate::zipOf({{"res/pack/", ""}, {"res/pack/one.txt", "one"}});
    const std::string climbing = mkupdate::zipOf({{"res/ok.txt", "ok"}, {"../../escaped.txt", "out"}});
    const std::string linking =
        mkupdate::zipOf({{"res/link", "../../../outside", fs::file_type::symlink}, {"res/link/x.txt", "x"}});

    std::vector<std::string> seeds;
    const auto publish = [&](const std::string& launcherReply, const Tree& files, std::vector<std::string> bodies) {
        std::string seed = launcherReply + std::string(kSeparator) + reply(0, listOf(files, "v2").toText());
        for (const std::string& body : bodies) seed += std::string(kSeparator) + body;
        seeds.push_back(std::move(seed));
    };
    // A changed file, a new game archive and an archive to unpack, in pieces.
    publish(sameLauncher,
            {{"res/same.txt", "same"}, {"res/changed.txt", "new"}, {kGameZip, newGame}, {"res/pack.zip", pack}},
            {reply(0x10, newGame), reply(0, "new"), reply(0x20, pack)});
    // An archive whose names climb out, and one with a link that later names go through.
    publish(sameLauncher, {{"res/a.zip", climbing}}, {reply(0, climbing)});
    publish(sameLauncher, {{"res/b.zip", linking}}, {reply(0, linking)});
    // A damaged file, and a list that breaks off.
    publish(sameLauncher, {{"res/changed.txt", "new"}}, {reply(0, "wrong")});
    seeds.push_back(sameLauncher + std::string(kSeparator) + reply(8, listOf({{"res/x", "x"}}, "v3").toText()));
    // A new launcher, which restarts the update; the second pass finds it in place and the list up to date.
    const std::string newLauncher = reply(0, mkupdate::zipOf({{"res/launcher.txt", "launcher two"}}));
    seeds.push_back(newLauncher + std::string(kSeparator) + reply(0, listOf(base, "v1").toText()));
    return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    Sandbox sandbox(kPackage, kWritable);
    const fs::path root = sandbox.folder();
    const Tree base = packaged();
    writeTree(root / kPackage, base);
    engine::writeFileAtomically(root / kPackage / launcher::fListName, listOf(base, "v1").toText());
    const fs::path upd = engine::files().updateFolder();
    const Tree before = snapshot(root, upd);

    Server server({reinterpret_cast<const char*>(data), size});
    launcher::LauncherSettings settings{.server = kServer};
    launcher::Restarts restarts;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool restart = false;
        int ends = 0;
        launcher::Updater updater(settings, restarts,
                                  {.onProgress = [](const launcher::Progress&) {},
                                   .onRestart = [&] { ++ends, restart = true; },
                                   .onEnd = [&](UpdateRetType) { ++ends; }});
        updater._checkUpdate();
        for (double waited = 0; ends == 0 && waited < kMostPassTime; waited += kStep) {
            server.serve(sandbox.web());
            sandbox.advance(kStep);
        }
        require(ends == 1, "a pass of the update did not end exactly once");
        if (!restart) break;
        require(pass + 1 < kMostPasses, "the update restarted more often than it may");
    }

    const Tree after = snapshot(root, upd);
    require(after == before, "something outside the update folder changed");
    if (fs::exists(upd)) {
        for (const auto& entry : fs::recursive_directory_iterator(upd)) {
            require(!entry.is_symlink(), "the update made a link: " + entry.path().string());
        }
    }

    // What the game then does with the archives.
    for (const char* archive : {kGameZip, kLauncherZip}) {
        if (!engine::files().mountArchive(upd / archive)) engine::files().mountArchive(root / kPackage / archive);
    }
    for (const std::string& name : engine::files().list("res")) engine::files().tryRead("res/" + name);
    engine::files().unmountArchives();
    return 0;
}
