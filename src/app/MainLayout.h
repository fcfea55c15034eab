#pragma once

#include "MainControls.h"

class QPushButton;
class QToolButton;
class QWidget;

// The entries of the features beyond the practice, in the right column of the banner strip,
// top to bottom in this order.
struct TStripEntries
{
    // Left of the column: the subject on screen, with its menu.
    QPushButton* BtnSubject = nullptr;
    QPushButton* BtnReview = nullptr;
    QPushButton* BtnReport = nullptr;
    QToolButton* BtnSpeak = nullptr;
};

// Builds the main window's controls in their places and returns them.
TMainControls BuildMainLayout(QWidget& window);
// Builds the strip's entries with their captions; the features behind them wire them up.
TStripEntries BuildStrip(QWidget& window);
