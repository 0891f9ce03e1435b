#pragma once
// The pictures beside a web pedigree page: each animal's main picture and the
// breeder's logo copied next to the page, with the mark-up that shows them,
// and the sex mark written after a name. A site keeps them in its "images"
// folder; a single page in "<file stem>_files" beside the page itself.
//
// These give the empty text or nothing on any failure: the page is then made
// without that picture.

#include "engine/web/buildcontext.h"

#include <QSize>
#include <QString>

#include <optional>

namespace web {

// The name parts and sex of an animal, read once per cache; empty for an
// unknown id.
const NameParts& namePartsOf(BuildContext& context, const QString& id);
// The title name of an animal.
QString titleNameOf(BuildContext& context, const QString& id);
// The stem of the animal's page and picture files (web::fileStem of its
// title's web name), given once per cache: an animal whose stem another
// already has gets its record number added.
QString fileStemOf(BuildContext& context, const QString& id);
// Gives the animal of that title its stem in the cache, if it has none yet;
// its stem. A site gives every page's stem before it makes the first.
QString claimFileStem(PageCache& cache, const QString& id, const QString& titleName);

// The folder of an animal's picture: the site's images folder, or the
// animal's "<file stem>_files" folder beside a single page. It need not exist.
QString getPedigreeFolderName(BuildContext& context, const QString& id);

// Writes the animal's main picture into the folder as "<file stem>.jpg": a
// stored picture encoded as JPEG at quality 100, a picture file copied byte
// for byte. An existing copy is replaced in place; when the animal has no
// picture any old copy goes. The written file's path, or nothing.
std::optional<QString> copyPicToHtmlFolder(BuildContext& context, const QString& folder, const QString& id);
// Writes the stored logo into the folder as "logo.jpg" (JPEG, quality 100);
// without a logo an existing file stays. The path, or nothing.
std::optional<QString> copyLogoToHtmlFolder(BuildContext& context, const QString& folder);

// The shown size of a picture whose longer side gets `size` pixels, as the
// img style writes them ("500" and "250").
struct DisplaySize {
    QString width;
    QString height;
};
DisplaySize displaySize(const QSize& picture, int size);

// The animal's picture as a link to itself: plain for a cell, or as a cell of
// its own with a drop shadow, a line end after it. "" without a picture.
QString getWebPicHTML(BuildContext& context, const QString& id, int size, bool plain);
// The logo floated right. `pageAnimalId` names the folder of a single page.
QString getLogoPicHtml(BuildContext& context, int size, const QString& pageAnimalId);

// "(F)" for a female, the male mark for any other sex (the species' words).
QString getSymbol(BuildContext& context, const QString& id);

} // namespace web
