/*
 * Checks that the compiled schema file is accepted only when it agrees with the program, and that
 * message templates come fully filled. registerSchema() takes the bytes of the file, or nothing
 * when it is absent, and enumValue() then answers from the schema in force. After a refusal the
 * built-in schema answers instead, so lookups keep working.
 */
#include "app/net/Schema.h"

#include <google/protobuf/descriptor.pb.h>

#include "app/net/MsgInfo.h"
#include "config/Config.h"
#include "proto/equipment.pb.h"
#include "proto/forge.pb.h"
#include "support/core/HeadlessTest.h"
#include "wire/Catalogue.h"

namespace game {
namespace {

using SchemaTest = engine::HeadlessTest;
using testing::HasSubstr;

TEST_F(SchemaTest, TheBuiltFileRegistersAgainAndAgain) {
    const auto compiled = engine::files().read(CONFIG_PROTOBUF_PATH);
    EXPECT_TRUE(registerSchema("cs.pb", compiled));
    EXPECT_TRUE(registerSchema("cs.pb", compiled));
    EXPECT_EQ(enumValue("CLT_ARM", "CLT_ARM_PUT_DOWN"), cs::CLT_ARM_PUT_DOWN);
    // The name must belong to the enum asked for.
    EXPECT_EQ(enumValue("CLT_ARM", "CLT_CARD_CURE_ALL"), std::nullopt);
    EXPECT_EQ(enumValue("NO_SUCH", "CLT_ARM_PUT_ON"), std::nullopt);
}

TEST_F(SchemaTest, TheBuiltInSchemaServesInPlaceOfABadFile) {
    const std::string built = engine::files().read(CONFIG_PROTOBUF_PATH).value();
    google::protobuf::FileDescriptorSet renumbered;
    ASSERT_TRUE(renumbered.ParseFromString(built));
    for (auto& file : *renumbered.mutable_file()) {
        // The result still parses, so only a comparison with the built-in schema can find the
        // changed number.
        if (file.name() == "proto/equipment.proto") file.mutable_enum_type(0)->mutable_value(1)->set_number(9);
    }
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "cs.pb is missing"},
        {"\x0a\x7f", "cs.pb is damaged"},
        {renumbered.SerializeAsString(), "disagrees with this program about proto/equipment.proto"},
    };
    for (const auto& [compiled, complaint] : cases) {
        // Each replaces a good schema, and the good one registers again after it.
        ASSERT_TRUE(registerSchema("cs.pb", built));
        EXPECT_FALSE(registerSchema("cs.pb", compiled));
        EXPECT_THAT(log.lines().back(), HasSubstr(complaint));
        // Still the built-in number, also after the file that renumbers an enum value.
        EXPECT_EQ(enumValue("CLT_ARM", "CLT_ARM_PUT_DOWN"), cs::CLT_ARM_PUT_DOWN);
        EXPECT_TRUE(registerSchema("cs.pb", built));
    }
}

TEST(MsgInfoTest, ATemplateCarriesEveryFieldWithItsDefault) {
    // The text shows only fields that are set, so the zeros prove that the template sets them
    // explicitly.
    EXPECT_EQ(getMsgInfo(MSG_TYPE::ARM_REQ).ShortDebugString(),
              "ArmID: 0 ArmWid: 0 CardID: 0 CardWid: 0 Idx: 0 MsgType: 1");
    const auto forge = getMsgInfo(MSG_TYPE::FORGE_REQ);
    // Filling goes down through nested messages, while repeated fields such as moneys stay empty.
    EXPECT_TRUE(forge.recast().arm().has_wid());
    EXPECT_TRUE(forge.has_make());
    EXPECT_TRUE(forge.make().moneys().empty());
}

TEST(MsgInfoTest, EveryRequestOfTheCatalogueCanBeFilled) {
    int named = 0;
    for (const CatalogueEntry& entry : catalogue()) {
        const auto message = decodeMsg(entry.id, "");
        // Counted before the filter below, so the total covers answers and notices as well as
        // requests. It has to change whenever an id gains or loses its message.
        named += message ? 1 : 0;
        if (!message || !entry.key.ends_with("_REQ")) continue;
        EXPECT_NO_THROW(fillTemplate(*message)) << entry.key;
    }
    EXPECT_EQ(named, 89);
}

}  // namespace
}  // namespace game
