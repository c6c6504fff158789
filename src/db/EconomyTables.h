#pragma once

#include "db/Table.h"

namespace db {

/// A shared constant.
struct CommDictDef : Row {
    int id = number("id");
    int val = number("val");
};

/// A kind of money or item.
struct MoneyDesc : Row {
    int id = number("id");
    std::string name = text("name");
    std::string itemDesc = text("itemDesc");
};

/// A player level.
struct RolelvlDef : Row {
    int lv = number("lv");
    int maxExp = number("maxExp");    ///< experience to the next level
    int maxTili = number("maxTili");  ///< cap of the action points
    int maxGold = number("maxGold");
    int MaxShuijing = number("MaxShuijing");
};

/// A VIP level from 1; VIP 0 has no row.
struct VipDef : Row {
    int lv = number("lv");
    int needMoney = number("needMoney");           ///< total charge that the level needs
    Texts<14> privilege = texts<14>("privilege");  ///< an empty text is no line; a "Y" highlights its line
    int decCureTime = number("decCureTime");       ///< seconds taken off a cure
    int cardStrenCost = number("cardStrenCost");   ///< percent taken off the gold of a training
    int quickFightItem = number("quickFightItem");
    int AddArmGird = number("AddArmGird");
    int addCardGird = number("addCardGird");
    int addPloyNum = number("addPloyNum");
    int armMaterial = number("armMaterial");
    int sectionCardExp = number("sectionCardExp");
    int seekShuijingAwarad = number("seekShuijingAwarad");
};

/// Goods of the mall.
struct ShopDef : Row {
    int id = number("id");
    int category = number("category");  ///< 1 diamond pack, 2 items
    int type = number("type");          ///< money id of the items; 0 for a pack
    std::string name = text("name");
    int getnum = number("getnum");
    int buyprice = number("buyprice");  ///< NT$ for a pack, diamonds for items
    std::string extraDiamond = text("extraDiamond");
    int firstlargess = number("firstlargess");
    int largess = number("largess");
    std::string applePayID = text("applePayID");
};

extern const Table<CommDictDef> commDictDef;
extern const Table<MoneyDesc> moneyDesc;
extern const Table<RolelvlDef> rolelvlDef;
extern const Table<VipDef> vipDef;
extern const Table<ShopDef> shopDef;

/// The value of the `commDictDef` row `id`; 0, reported as missing, without one.
int constant(int id);

}  // namespace db
