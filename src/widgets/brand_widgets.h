#pragma once

class QGroupBox;
class QString;
class QWidget;
class LinkLabel;

// The advertisement line that opens the product's home page ("Label61", "Label8").
LinkLabel* makeHomeAdvert(const QString& objectName, QWidget* parent);
// The frame "fraFullBrand" with the co-branding and full-branding offers.
QGroupBox* makeBrandFrame(QWidget* parent);
