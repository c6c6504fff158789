#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/Template.h"

namespace bake {

/// The content folder. Each file is read and parsed once; any thread may ask.
class Sources {
public:
    /// Every row also holds its first column under this name.
    static constexpr const char* kKeyColumn = "key";

    explicit Sources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The files below a folder, sorted, as paths from the content folder.
    std::vector<std::string> list(const std::string& subfolder) const;
    std::string text(const std::string& path) const;
    const Value& json(const std::string& path);
    /// The rows of tables/NAME.csv as objects.
    const Value& table(const std::string& name);
    /// The template art/NAME.svg.
    const Template& drawing(const std::string& name);
    /// The names that every template sees: the palette and the font families.
    const Scope& globals();

private:
    std::filesystem::path folder_;
    std::recursive_mutex mutex_;
    std::map<std::string, Value> values_;
    std::map<std::string, Template> drawings_;
    std::unique_ptr<Scope> globals_;
};

}  // namespace bake
