// The branch layout is drawn in full; until the box layout is, its generator
// writes a small page that names its animal: a complete, valid document, so
// sites and the viewer work end to end.
#include "engine/web/pagegenerator.h"

#include "base/htmlwriter.h"
#include "engine/describe/render.h"
#include "engine/web/branchpedigree.h"

namespace web {

namespace {

QString standInPage(describe::Render& render, const PageOptions& options, const char* layoutName)
{
    const QString title = render.titleName(options.mainId);
    html::Writer page;
    page.raw(QStringLiteral("<!DOCTYPE html>\n<html lang='en'><head>\n<meta charset='UTF-8'>\n"));
    page.element("title", title).raw(QStringLiteral("\n</head><body>\n"));
    page.element("h1", title, {{"class", QString::fromLatin1(layoutName)}}).raw(QStringLiteral("\n"));
    if (!options.singlePage) {
        page.open("p").link(QStringLiteral("index.html"), QStringLiteral("Pedigree Index")).close("p");
        page.raw(QStringLiteral("\n"));
    }
    page.raw(QStringLiteral("</body></html>\n"));
    return page.result();
}

class BranchPedigree final : public PageGenerator {
public:
    explicit BranchPedigree(describe::Render& render) : render_(render) {}
    Layout layout() const override { return Layout::Branch; }
    QString make(const PageOptions& options) override
    {
        PagePlace place;
        place.site = !options.singlePage;
        return makePage(options, place);
    }
    QString makePage(const PageOptions& options, PagePlace& place) override
    {
        if (!place.cache) place.cache = std::make_shared<PageCache>();
        BuildContext context{render_, place.site, place.pageFolder, place.stop, *place.cache};
        Branchpedigree page(context, options);
        const Branchpedigree::Run run = page.run();
        if (!run.ok) place.failure = run.failure;
        return page.htmlResult;
    }

private:
    describe::Render& render_;
};

class BoxPedigree final : public PageGenerator {
public:
    explicit BoxPedigree(describe::Render& render) : render_(render) {}
    Layout layout() const override { return Layout::Box; }
    QString make(const PageOptions& options) override { return standInPage(render_, options, "box"); }

private:
    describe::Render& render_;
};

} // namespace

std::unique_ptr<PageGenerator> makeGenerator(Layout layout, describe::Render& render)
{
    if (layout == Layout::Box) return std::make_unique<BoxPedigree>(render);
    return std::make_unique<BranchPedigree>(render);
}

} // namespace web
