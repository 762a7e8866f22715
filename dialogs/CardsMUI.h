#pragma once
// The dialog the cards print asks before it writes the cards: the range of
// places in the rank order.

class QWidget;

namespace PrintMUI {

// The Print cards range dialog over owner on maximum (the player records
// of the tournament) with the range first to last preset. True after OK,
// with first and last the range accepted (1 <= first <= last <= maximum);
// false, both unchanged, after Esc or a close by the frame, and when the
// dialog failed (reported as "PrintMUI" / "PrintCardsCmd").
bool CardsRangeForm(QWidget* owner, int maximum, int& first, int& last);

}  // namespace PrintMUI
