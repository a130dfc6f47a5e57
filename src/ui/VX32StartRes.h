// The Startup Resources page: the gold, lumber and oil each of the eight players starts with,
// a grid of number boxes each with its "Rnd" box.
#pragma once

#include <array>

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmStartRes : public TVXPage {
public:
    explicit TfrmStartRes(TPageHost& host);

    // These three write the record at once.
    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { LoadStartRes(); }
    void Save() override { SaveStartRes(); }

private:
    void LoadStartRes();
    // Stops at the first box that cannot be stored; what was stored before it stays stored.
    void SaveStartRes();
    // Writes the flag into every Random field, ticks or clears the boxes and greys the number
    // boxes to match.
    void MarkAll(bool random);

    // One column of the grid: a resource, its boxes per player and its two fields.
    struct TResource {
        QString Name;        // "Gold", as the refusals name the boxes
        TNumberRange Range;  // what the map keeps of an amount
        std::array<QLineEdit*, kPlayers> Amount;
        std::array<QCheckBox*, kPlayers> Random;
        OneBased<int32_t, kPlayers> TMapSettings::*AmountField;
        OneBased<uint8_t, kPlayers> TMapSettings::*RandomField;
    };
    std::array<TResource, 3> Resources{};
};

}  // namespace terrivox::ui
