/*
 * Turns the entries of a JSON manifest into jobs, one for each member of an entry's family. Keys
 * and families are checked while the jobs are being added, whereas conditions, values and the
 * caller's plan function are evaluated when a job is planned. Faults found early are reported with
 * the manifest's file and line.
 */
#include "bake/Manifest.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

/// The names of each member of an entry's family.
std::vector<Value> familyOf(const Value& entry, Sources& sources) {
    // One member without names of its own, so that a plain entry still makes one job.
    if (!entry.contains("each")) return {Value::object()};
    const Value& each = entry["each"];
    std::vector<Value> members;
    if (each.contains("from")) {
        // Both ends count: from 1 to 3 gives three members. A start above the end gives none, and
        // so no jobs.
        for (int n = each["from"]; n <= each.at("to"); ++n) members.push_back({{"n", n}});
        return members;
    }
    const Value& items = each.is_array()          ? each
                         : each.contains("table") ? sources.table(each["table"])
                                                  : sources.json("art/" + each.at("file").get<std::string>());
    for (const Value& item : items) {
        // The second item of ["red", "blue"] gets i = 1, n = 2 and value = "blue". An object's own
        // keys are merged in afterwards, so they can replace i and n.
        Value names = {{"i", members.size()}, {"n", members.size() + 1}};
        names.update(item.is_object() ? item : Value{{"value", item}});
        members.push_back(std::move(names));
    }
    return members;
}

// Refusing unknown keys turns a misspelt one into an error instead of a setting that is silently
// ignored.
void checkKeys(const Value& entry, const std::vector<std::string>& ownKeys) {
    for (const auto& [key, value] : entry.items()) {
        const bool common = key == "path" || key == "values" || key == "each" || key == "where";
        if (!common && std::ranges::count(ownKeys, key) == 0) throw std::invalid_argument("unknown key " + key);
    }
}

}  // namespace

Value ManifestEntry::operator[](const std::string& key) const {
    if (!keys.contains(key)) throw std::invalid_argument("the entry has no " + key);
    return expand(keys[key], scope);
}

void addManifestJobs(Sources& sources, const std::string& file, const std::vector<std::string>& ownKeys,
                     Recipe (*plan)(const ManifestEntry&), Jobs& jobs) {
    const std::string text = sources.text(file);
    size_t offset = 0;
    for (const Value& entry : sources.json(file)) {
        // The parser keeps no places, but every entry has its own "path" key.
        offset = std::min(text.find("\"path\"", offset + 1), text.size());
        const int line = static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
        const std::string origin = fmt::format("{}:{}", file, line);
        std::vector<Value> family;
        try {
            checkKeys(entry, ownKeys);
            family = familyOf(entry, sources);
        } catch (const std::exception& error) {
            throw SourceError(origin + ": " + error.what());
        }
        for (Value& member : family) {
            // The job refers to the entry without copying it, so the parsed manifest must stay in
            // place until the job is planned.
            jobs.push_back({origin, [&sources, &entry, file, line, plan, member = std::move(member)] {
                                Scope names = sources.globals().inner();
                                for (const auto& [name, value] : member.items()) names.set(name, value);
                                // Checked before the values are expanded, so a condition can use
                                // the member's names but not the entry's values. A member that
                                // fails it gives a recipe without outputs.
                                if (entry.contains("where") &&
                                    !isTrue(expandValue("{{" + toText(entry["where"]) + "}}", names, file, line)))
                                    return Recipe();
                                // Values get a scope of their own and are expanded against the
                                // outer one: they cannot refer to each other, but may hide a name
                                // of the member.
                                Scope scope = names.inner();
                                const Value values =
                                    expandValue(entry.value("values", Value::object()), names, file, line);
                                for (const auto& [name, value] : values.items()) scope.set(name, value);
                                // The scope lives just for this call, so a plan must copy whatever
                                // its make function needs later.
                                return plan({entry, scope, file, line});
                            }});
        }
    }
}

}  // namespace bake
