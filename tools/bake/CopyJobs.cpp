/*
 * Makes jobs whose output is a text taken over unchanged, with that text also serving as the
 * recipe's input.
 */
#include "bake/Job.h"

namespace bake {

Job fileJob(std::string origin, std::string output, std::function<std::string()> content) {
    return {std::move(origin), [output = std::move(output), content = std::move(content)] {
                const std::string text = content();
                return Recipe{{output}, text, [text] { return std::vector{text}; }};
            }};
}

void addCopyJobs(Sources& sources, Jobs& jobs) {
    const std::pair<std::string, std::string> kFolders[] = {
        {"layouts", ""}, {"animations", ""}, {"launcher", "launcher/"}, {"styles", "styles/"}, {"tables", "db/"}};
    for (const auto& [folder, target] : kFolders) {
        for (const std::string& file : sources.list(folder)) {
            // The target replaces the folder and its slash: tables/a.json becomes db/a.json. The
            // job keeps a reference to sources, which must outlive it.
            jobs.push_back(fileJob(file, target + file.substr(folder.size() + 1), [&sources, file] {
                if (file.ends_with(".json")) sources.json(file);
                return sources.text(file);
            }));
        }
    }
}

}  // namespace bake
