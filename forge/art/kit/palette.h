#pragma once
// The one palette of the interface art: ink-wash parchment, deep indigo and
// gold, with a cinnabar seal red for accents. Every picture of the frame,
// buttons, hints, labels, backdrop and icon takes its colours from here so
// the set reads as one hand.

#include <QColor>

namespace vm::forge::palette {

inline const QColor kParchment{243, 233, 210};
inline const QColor kRicePaper{250, 246, 236};

inline const QColor kInk{38, 36, 46};
inline const QColor kIndigoNight{20, 27, 52};
inline const QColor kIndigo{33, 45, 86};
inline const QColor kIndigoMid{58, 76, 128};

inline const QColor kGold{201, 162, 74};
inline const QColor kGoldLight{236, 211, 142};
inline const QColor kGoldDeep{142, 107, 35};

inline const QColor kCinnabar{178, 52, 40};
inline const QColor kCinnabarDeep{128, 30, 24};

}  // namespace vm::forge::palette
