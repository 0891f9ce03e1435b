#pragma once
// Animals and pictures from a pedigree web page that carries the packed data
// block (no page this program writes has one; see webblock.h): the data
// block unpacked in memory, one animal a line, the new animals' parents
// linked by name among themselves and the herd, then the pictures of the
// page's "_files" folder into the picture folder or the picture store.
#include "data/pictures/displaygraphics.h"
#include "data/db/useranswers.h"
#include "data/repair/namerelink.h"
#include "base/textencoding.h"

#include <QString>
#include <QStringList>

#include <vector>

class User;

namespace db {
class Connection;
}

namespace exchange {

struct WebImportRequest {
    QString pagePath;
    QString imageFolder;      // the herd's Pictures folder, where picture files go
    bool storePhotos = false; // pictures go into the database
    int pictureQuality = 800; // longer side of stored pictures
    userAnswers::Confirm confirm; // the window asks; none: every answer No
    // Picture files too go to the imported animal the file names, as its
    // slot 0 file, instead of under the file's own name.
    bool filesOnAnimals = false;
};

struct WebImportOutcome {
    enum class End { Refused, Failed, Imported };
    End end = End::Refused;
    QString error;
    int added = 0;
    int leftOut = 0;      // lines with a name that did not become animals
    int pictures = 0;
    int skippedFiles = 0; // items of the folder that are no picture or found no animal
    std::vector<convert::RefusedParent> refusedParents; // sires first, then dams
    // Values whose control characters were taken out, one line each; also
    // in the error log.
    QStringList cleaned;
    bool cleanedLogged = true;
    // How the page's bytes and its block's were read.
    textEncoding::Reading reading;
};

// Where the error log lists the parents the import did not link.
inline constexpr const char* webImportLogSource = "Web page import";

// The closing text with the counts, the values cleaned, and how a page or
// block that was not plain UTF-8 was read.
QString webCompletedText(const WebImportOutcome& outcome);

// The page's block as new animals, then its pictures; asks through
// `request.confirm`, reports through messages and the wait window. `user` is
// the herd's settings record; `pictures` the herd's picture list, which
// gains the files written.
WebImportOutcome importWebPage(db::Connection& connection, const User& user, displayGraphics::DictionaryHolder& pictures,
                               const WebImportRequest& request);

// The page's picture folder: its full base name and "_files", beside it.
QString pagePictureFolder(const QString& pagePath);
// A picture file's name as the Pictures folder gets it: "$" as "`", "_" as a blank.
QString importedPictureName(const QString& fileName);

} // namespace exchange
