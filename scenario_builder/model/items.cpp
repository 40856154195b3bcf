/*
 * Treats an item's bonus as a grade times the unit of its power.
 */
#include "scenario_builder/model/items.h"

namespace builder {

int bonusGrade(const ITEMREC& item) {
    const int unit = bonusUnit(item.type);
    return unit != 0 ? item.bonus / unit : 0;
}

void setBonusGrade(ITEMREC& item, int grade) { item.bonus = grade * bonusUnit(item.type); }

void setPower(ITEMREC& item, ItemPower power) {
    const bool goldAgain = power == kPowerGold && item.type == kPowerGold;
    // The grade must be read before the type changes: Battle with bonus 3 is grade 3 and becomes
    // Gold with 6.
    const int grade = goldAgain ? 1 : std::clamp(bonusGrade(item), 1, kBonusGrades);
    item.type = power;
    setBonusGrade(item, grade);
}

}  // namespace builder
