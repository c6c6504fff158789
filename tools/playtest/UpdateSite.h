#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "update/launcher/FileList.h"

namespace playtest {

/// The local server's update folder. It begins with what the package holds, and each change makes a newer list.
/// Whatever cannot be read or found throws `Failure`.
class UpdateSite {
public:
    explicit UpdateSite(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    /// Publishes the packaged list and launcher, unless that has been done.
    void open();

    /// Lists a copy of a packaged file under another name.
    void add(const std::string& name, const std::string& source);
    /// The same inside an archive that the client is to unpack.
    void pack(const std::string& archive, const std::string& name, const std::string& source);
    /// Replaces a text in a file of the launcher's or the game's archive.
    void edit(const std::string& name, const std::string& from, const std::string& to);
    void drop(const std::string& name);
    /// Serves other bytes than the list promises.
    void corrupt(const std::string& name);
    void setAppVersion(int code);

    bool isDown = false;

private:
    void list(const std::string& name, std::string_view content, bool unpacked = false);
    void write(const std::string& name, std::string_view content) const;
    void writeList();

    std::filesystem::path folder_;
    std::optional<launcher::FileList> list_;
};

}  // namespace playtest
