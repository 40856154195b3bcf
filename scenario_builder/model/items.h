// How an item's power and bonus go together.
#pragma once

#include "scenario_builder/model/records.h"

namespace builder {

constexpr int kBonusGrades = 3;

// The bonus of the lowest grade, of which the others are multiples; 0 for a power without one.
constexpr int bonusUnit(int power) {
    return power == kPowerGold ? 2 : power == kPowerBattle || power == kPowerLeader;
}

// 0 for an item without a bonus.
int bonusGrade(const ITEMREC& item);
void setBonusGrade(ITEMREC& item, int grade);

// The grade carries over to Battle and Leader, and from them to Gold. Otherwise it is the lowest.
void setPower(ITEMREC& item, ItemPower power);

}  // namespace builder
