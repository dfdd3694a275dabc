#pragma once

class QWidget;

// A reading is paper: a white page with the readings' own dark colours, whatever the
// desktop's palette.
void showAsPaper(QWidget* view);
