#pragma once
// A small herd for the web page tests: the description fixture's settings
// words, a page folder of its own and a build context over the herd.

#include "../describe/describefixture.h"

#include "data/pictures/displaygraphics.h"
#include "engine/describe/render.h"
#include "engine/web/buildcontext.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

class WebFixture : public DescribeFixture {
protected:
    // A context for a single page (site false) or a page of a site.
    web::BuildContext& context(bool site = false)
    {
        contexts_.push_back(std::make_unique<web::BuildContext>(
            web::BuildContext{render, site, pages.path(), newStopToken(), cache, pictures.get()}));
        return *contexts_.back();
    }

    static QByteArray encoded(const QImage& picture, const char* format, int quality = -1)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
        EXPECT_TRUE(picture.save(&buffer, format, quality));
        return bytes;
    }
    static QImage picture(int width, int height, Qt::GlobalColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    void storePhoto(const QString& id, const QImage& image)
    {
        insert(QStringLiteral("pictures"), {{QStringLiteral("nameId"), id}, {QStringLiteral("pic0"), encoded(image, "PNG")}});
    }
    void storeLogo(const QImage& image)
    {
        db.exec(QStringLiteral("UPDATE settings SET logoPic = ? WHERE id = 1"), {encoded(image, "PNG")});
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir pages;
    describe::Render render =
        describe::Render::onGuiThread(herd(), false, describe::OutputKind::Html);
    web::PageCache cache;
    // The picture files the contexts find; none until a test builds it.
    displayGraphics::DictionaryHolder pictures;

private:
    std::vector<std::unique_ptr<web::BuildContext>> contexts_;
};
