/*
 * Makes link labels that open product pages: a single advert line, and a frame holding two
 * branding offers.
 */
#include "widgets/brand_widgets.h"

#include "common/product_pages.h"
#include "widgets/link_label.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

LinkLabel* pageLink(const QString& objectName, const QString& text, const QString& page,
                    QWidget* parent)
{
    auto* label = new LinkLabel(objectName, text, parent);
    // The page is captured by value and the label is the connection's context, so a click works
    // after this call returns and the connection goes with the label.
    QObject::connect(label, &LinkLabel::clicked, label, [page] { OpenProductPage(page); });
    return label;
}

} // namespace

LinkLabel* makeHomeAdvert(const QString& objectName, QWidget* parent)
{
    // The advert's text is fixed; only the object name and parent vary from window to window.
    return pageLink(objectName,
                    QStringLiteral("Free numerology readings and a dictionary of numbers, "
                                   "any time you like: visit zorvane.example"),
                    pages::homePage, parent);
}

QGroupBox* makeBrandFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(QStringLiteral("For website owners"), parent);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    auto* layout = new QVBoxLayout(frame);
    // Both links are parented to the frame, so they are deleted with it.
    layout->addWidget(pageLink(QStringLiteral("lblCobrand"),
                               QStringLiteral("Put your site's name beside ours: "
                                              "co-brand this software for free."),
                               pages::coBrand, frame));
    layout->addWidget(
        pageLink(QStringLiteral("lblFullBrand"),
                 QStringLiteral("Earn from your visitors: brand this software for your site."),
                 pages::fullyBranded, frame));
    return frame;
}
