/*
 * Builds a descriptor pool from a compiled schema and answers enum lookups from it, or from the
 * generated pool when none is registered. A schema is accepted after each file behind the
 * catalogue's messages, imports included, has been found in it with the same content. The pool and
 * the bytes it came from are shared by both public functions and change together.
 */
#include "app/net/Schema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <memory>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "wire/Catalogue.h"

namespace game {
namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;

std::unique_ptr<DescriptorPool> registered;
/// The bytes from which `registered` was built. Every login registers the schema, and building a pool is dear.
std::string registeredBytes;

// The set doubles as the visited mark, so an import shared by several files is walked once.
void addWithImports(const FileDescriptor* file, std::set<const FileDescriptor*>& files) {
    if (!files.insert(file).second) return;
    for (int i = 0; i < file->dependency_count(); ++i) addWithImports(file->dependency(i), files);
}

std::set<const FileDescriptor*> builtInFiles() {
    std::set<const FileDescriptor*> files;
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.prototype) addWithImports(entry.prototype().GetDescriptor()->file(), files);
    }
    return files;
}

// Serializing both sides through the same proto type turns the comparison of two descriptors into
// a comparison of strings.
std::string canonicalForm(const FileDescriptor& file) {
    google::protobuf::FileDescriptorProto form;
    file.CopyTo(&form);
    // The compiler writes JSON names into a compiled schema but not into generated code.
    file.CopyJsonNameTo(&form);
    return form.SerializeAsString();
}

/// Fills the pool, and says what is wrong, if anything.
std::optional<std::string> load(std::optional<std::string_view> compiled, DescriptorPool& pool) {
    if (!compiled) return "is missing";
    google::protobuf::FileDescriptorSet files;
    if (!files.ParseFromArray(compiled->data(), static_cast<int>(compiled->size()))) return "is damaged";
    for (const auto& file : files.file()) {
        // BuildFile needs a file's imports to be in the pool already, so the set must list them
        // ahead of the files that use them.
        if (!pool.BuildFile(file)) return "is damaged";
    }
    // The check runs from the built-in files outwards: a file that only the compiled schema has is
    // no disagreement.
    for (const FileDescriptor* builtIn : builtInFiles()) {
        const FileDescriptor* loaded = pool.FindFileByName(builtIn->name());
        if (!loaded || canonicalForm(*loaded) != canonicalForm(*builtIn)) {
            return "disagrees with this program about " + builtIn->name();
        }
    }
    return std::nullopt;
}

}  // namespace

bool registerSchema(std::string_view fileName, std::optional<std::string_view> compiled) {
    // An absent schema never equals the stored bytes, so it goes on to load and is refused there.
    if (registered && compiled == registeredBytes) return true;
    auto pool = std::make_unique<DescriptorPool>();
    if (const auto fault = load(compiled, *pool)) {
        engine::logLine("Error: the schema {} {}; the built-in schema is used", fileName, *fault);
        pool.reset();
    }
    // A refused schema also displaces the one registered before, since the pool is null by now.
    // Clearing the bytes with it makes a later call with the earlier schema build its pool again.
    registered = std::move(pool);
    registeredBytes = registered ? std::string(*compiled) : std::string();
    return registered != nullptr;
}

std::optional<int> enumValue(std::string_view type, std::string_view name) {
    const DescriptorPool* pool = registered ? registered.get() : DescriptorPool::generated_pool();
    // The package is added here, so callers pass "CLT_ARM" and the pool is asked for "cs.CLT_ARM".
    const auto* values = pool->FindEnumTypeByName(fmt::format("cs.{}", type));
    const auto* value = values ? values->FindValueByName(std::string(name)) : nullptr;
    return value ? std::optional(value->number()) : std::nullopt;
}

}  // namespace game
