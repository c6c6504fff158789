#include "wire/Catalogue.h"

#include <google/protobuf/descriptor.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <tuple>

#include "app/net/Schema.h"
#include "config/Config.h"
#include "proto/catalogue.pb.h"
#include "support/core/HeadlessTest.h"

namespace game {
namespace {

/// An id, its key and the name of its message; empty for an id without one.
using Row = std::tuple<int, std::string, std::string>;

/// The ids as the schema has them, which is what a peer reads.
std::set<Row> schemaRows() {
    std::set<Row> rows;
    const auto* ids = cs::MsgId_descriptor();
    for (int i = 0; i < ids->value_count(); ++i) {
        const auto* value = ids->value(i);
        rows.emplace(value->number(), value->name(), value->options().GetExtension(cs::body));
    }
    return rows;
}

TEST(CatalogueTest, TheCodeAndTheSchemaAgreeOnEveryId) {
    std::set<Row> code;
    for (const CatalogueEntry& entry : catalogue()) {
        code.emplace(static_cast<int>(entry.id), std::string(entry.key), std::string(MSG_NAME(entry.id)));
    }
    EXPECT_EQ(code, schemaRows());
}

TEST(CatalogueTest, TheProtocolDocumentListsEveryIdOfTheSchema) {
    std::ifstream document(std::filesystem::path(PROJECT_DOCS_DIR) / "protocol.md");
    ASSERT_TRUE(document);
    // Rows such as "| 2 | `DIR_RES` | `DirRes` |", and "| 7 | `AUTH_TEST_REQ` | |" for an id without a message.
    const std::regex row(R"(^\| (\d+) \| `(\w+)` \| (?:`(\w+)`)? *\|.*)");
    std::set<Row> documented;
    std::string line;
    std::smatch match;
    while (std::getline(document, line)) {
        if (std::regex_match(line, match, row)) documented.emplace(std::stoi(match.str(1)), match.str(2), match.str(3));
    }
    EXPECT_EQ(documented, schemaRows());
}

using CompiledCatalogueTest = engine::HeadlessTest;

TEST_F(CompiledCatalogueTest, TheCompiledSchemaCarriesTheIds) {
    ASSERT_TRUE(registerSchema("cs.pb", engine::files().read(CONFIG_PROTOBUF_PATH)));
    EXPECT_EQ(enumValue("MsgId", "DIR_REQ"), 1);
    EXPECT_EQ(enumValue("MsgId", "REGISTER_INFO_RSP"), 206);
}

}  // namespace
}  // namespace game
