#include "engine/web/pagegenerator.h"

#include "engine/describe/render.h"
#include "engine/web/boxpedigree.h"
#include "engine/web/branchpedigree.h"

namespace web {

namespace {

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
        Boxpedigree page(context, options);
        const Boxpedigree::Run run = page.run();
        if (!run.ok) place.failure = run.failure;
        return page.htmlResult;
    }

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
