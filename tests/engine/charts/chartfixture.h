#pragma once
// A small herd database for the chart drawings, with the settings record in
// memory, and the two surfaces the charts are checked on: a recording one and
// a 72-dpi picture of the main window's chart size.

#include "base/graphics.h"
#include "base/recordinggraphics.h"
#include "data/db/user.h"
#include "engine/charts/chartdrawing.h"
#include "support/animalrow.h"
#include "support/datesettingsguard.h"
#include "support/testdatabase.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class ChartFixture : public ::testing::Test {
protected:
    static constexpr int chartWidth = 690;
    static constexpr int chartHeight = 229;

    QString animal(const QString& name, const QString& sex, const QString& dob, const QString& fatherId = {},
                   const QString& motherId = {})
    {
        AnimalRow row{.name = name, .sex = sex, .dob = dob, .fatherId = fatherId, .motherId = motherId};
        return insertAnimalRow(database.connection(), row);
    }
    void weigh(const QString& id, const QString& date, const QString& weight, bool pregnant = false)
    {
        database.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight, pregnant) "
                                     "VALUES (?, ?, '', ?, ?)"),
                      {id, date, weight, pregnant ? QStringLiteral("True") : QStringLiteral("False")});
    }
    void produce(const QString& id, const QString& storedProduct, const QString& date, const QString& amount)
    {
        database.exec(QStringLiteral("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, ?, ?, ?)"),
                      {id, storedProduct, date, amount});
    }

    // The state of a chart of this subject; its keys as given.
    static charts::ChartState state(charts::Mode mode, const QString& id, const QString& criteria,
                                    const charts::Subject& keys = {})
    {
        charts::ChartState state;
        state.mode = mode;
        state.subject = keys;
        state.subject.id = id;
        if (state.subject.titleName.isEmpty()) state.subject.titleName = QStringLiteral("Bella");
        state.criteria = criteria;
        return state;
    }

    RecordingGraphics record(const charts::ChartState& state)
    {
        RecordingGraphics g(chartWidth, chartHeight);
        const bool whole = state.mode == charts::Mode::Produce ? charts::drawProduceChart(g, database.shared(), state, cache)
                                                               : charts::drawWeightChart(g, database.shared(), state, cache);
        EXPECT_TRUE(whole);
        return g;
    }

    QImage paint(const charts::ChartState& state)
    {
        QImage image(chartWidth, chartHeight, QImage::Format_ARGB32);
        image.setDotsPerMeterX(2835); // 72 dpi: a point is a pixel
        image.setDotsPerMeterY(2835);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterGraphics g(painter);
        if (state.mode == charts::Mode::Produce)
            charts::drawProduceChart(g, database.shared(), state, cache);
        else
            charts::drawWeightChart(g, database.shared(), state, cache);
        return image;
    }

    // Colours as painted: smoothed edges of text come close to their colour.
    static bool alike(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) <= 60 && std::abs(a.green() - b.green()) <= 60
               && std::abs(a.blue() - b.blue()) <= 60;
    }
    // Whether any pixel of the area has (nearly) the colour.
    static bool colourIn(const QImage& image, const QRect& area, const QColor& colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.rect().contains(x, y) && alike(image.pixelColor(x, y), colour)) return true;
        return false;
    }
    // The same within `radius` of a point.
    static bool colourNear(const QImage& image, int x, int y, const QColor& colour, int radius = 1)
    {
        return colourIn(image, QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1), colour);
    }

    // The herd's date settings (a settings record of defaults), as opening
    // it installs them.
    User settings;
    DateSettingsGuard dates{settings};
    TestDatabase database;
    charts::PointCache cache;
};
