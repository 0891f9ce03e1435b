#include "engine/web/pagegenerator.h"

#include "engine/describe/render.h"
#include "engine/web/boxpedigree.h"
#include "engine/web/branchpedigree.h"

namespace web {

namespace {

// One layout's pages: each built by its page class over a context made for it.
template <typename Page, Layout kind>
class LayoutPages final : public PageGenerator {
public:
    explicit LayoutPages(describe::Render& render) : render_(render) {}
    Layout layout() const override { return kind; }
    QString make(const PageOptions& options) override
    {
        PagePlace place;
        place.site = !options.singlePage;
        return makePage(options, place);
    }
    QString makePage(const PageOptions& options, PagePlace& place) override
    {
        if (!place.cache) place.cache = std::make_shared<PageCache>();
        BuildContext context{render_, place.site, place.pageFolder, place.stop, *place.cache, place.pictures.get()};
        Page page(context, options);
        const PageRun run = page.run();
        if (!run.ok) place.failure = run.failure;
        return page.htmlResult;
    }

private:
    describe::Render& render_;
};

using BranchPedigree = LayoutPages<Branchpedigree, Layout::Branch>;
using BoxPedigree = LayoutPages<Boxpedigree, Layout::Box>;

} // namespace

std::unique_ptr<PageGenerator> makeGenerator(Layout layout, describe::Render& render)
{
    if (layout == Layout::Box) return std::make_unique<BoxPedigree>(render);
    return std::make_unique<BranchPedigree>(render);
}

} // namespace web
