#pragma once
// The program's own pictures: toolbar and window icons, list markers,
// placeholders, species icons, certificate backgrounds, overlays, bracket
// ornaments and logos. Each has one accessor named after it that reads the
// picture the first time it is asked for and returns the same kept object on
// every later call, so callers may compare pictures by identity
// (QPixmap::cacheKey survives the copies a control keeps).
//
// An accessor that finds no picture returns a null QPixmap and keeps nothing,
// so the next call tries again. The pictures live on the GUI thread.

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

// The list of pictures: accessor, picture name, file names. A file named
// "x.png" is read from "x.svg" when there is no "x.png" (ours are drawn as SVG).
// `delete` is a reserved word and `settings.png` no name, hence `delete_` and
// `settings_png`.
#define OSTREVANE_PICTURES(X) \
    X(cavy, "cavy", "cavy.png") X(rat, "rat", "rat.png") X(rabbit, "rabbit", "rabbit.png") \
    X(dog, "dog", "dog.png") X(cat, "cat", "cat.png") X(goat, "goat", "goat.png") \
    X(Donkey, "Donkey", "Donkey.png") X(hedgehog, "hedgehog", "hedgehog.png") \
    X(glider, "glider", "glider.png") X(cow, "cow", "cow.png") X(pig, "pig", "pig.png") \
    X(bird, "bird", "bird.png") X(fish, "fish", "fish.png") X(lizard, "lizard", "lizard.png") \
    X(snake, "snake", "snake.png") X(deer, "deer", "deer.png") X(chicken, "chicken", "chicken.png") \
    X(horse, "horse", "horse.png") X(lama, "lama", "lama.png") X(sheep, "sheep", "sheep.png") \
    X(add, "add", "add.png") \
    X(blank, "blank", "blank.png") X(background_birth, "background_birth", "background_birth.png") \
    X(background_fancy, "background_fancy", "background_fancy.png") \
    X(background_formal, "background_formal", "background_formal.png") \
    X(background_tree, "background_tree", "background_tree.png") \
    X(background_parchment, "background_parchment", "background_parchment.png") \
    X(background_purple, "background_purple", "background_purple.png") \
    X(background_blue, "background_blue", "background_blue.png") \
    X(background_brown, "background_brown", "background_brown.png") \
    X(background_lines, "background_lines", "background_lines.png") \
    X(background_leaves, "background_leaves", "background_leaves.png") \
    X(background_rodent, "background_rodent", "background_rodent.png") \
    X(background_butterflies, "background_butterflies", "background_butterflies.png") \
    X(background_horizontal_3g, "background_horizontal_3g", "background_horizontal_3g.png") \
    X(background_box_4g, "background_box_4g", "background_box_4g.png") \
    X(background_box_5g, "background_box_5g", "background_box_5g.png") \
    X(background_box_5g_color, "background_box_5g_color", "background_box_5g_color.png") \
    X(background_horizontal_4g, "background_horizontal_4g", ) \
    X(curlybrown, "curlybrown", "curlybrown.png") X(curlyblack, "curlyblack", "curlyblack.png") \
    X(curlyblue, "curlyblue", "curlyblue.png") X(curlygreen, "curlygreen", "curlygreen.png") \
    X(swirls, "swirls", "swirls.png") \
    X(home_32, "home_32", "home_32.png") X(settings_png, "settings.png", "settings.png") \
    X(individual, "individual", "individual.png") X(individual_blue, "individual_blue", "individual_blue.png") \
    X(health, "health", "health.png") X(health_blue, "health_blue", "health_blue.png") \
    X(pedigree, "pedigree", "pedigree.png") X(pedigree_blue, "pedigree_blue", "pedigree_blue.png") \
    X(money, "money", "money.png") X(money_blue, "money_blue", "money_blue.png") \
    X(layout, "layout", "layout.png") X(calculator, "calculator", "calculator.png") \
    X(calendar, "calendar", "calendar.png") X(bug, "bug", "bug.png") \
    X(database_new, "database_new", "database_new.png") X(database_open, "database_open", "database_open.png") \
    X(restore, "restore", "restore.png") X(facebook, "facebook", "facebook.png") X(help, "help", "help.png") \
    X(help_file, "help_file", "help_file.png") X(request_help, "request_help", "request_help.png") \
    X(toolbox, "toolbox", "toolbox.png") X(save, "save", "save.png") X(save_as, "save_as", "save_as.png") \
    X(background, "background", "background.png") X(image, "image", "image.png") \
    X(font1, "font1", "font1.png") X(details, "details", "details.png") X(fields, "fields", "fields.png") \
    X(arrange, "arrange", "arrange.png") X(import, "import", "import.png") X(html, "html", "html.png") \
    X(pdf, "pdf", "pdf.png") X(printer, "printer", "printer.png") X(update, "update", "update.png") \
    X(compare, "compare", "compare.png") X(edit, "edit", "edit.png") \
    X(Google_Drive, "Google_Drive", "Google_Drive.png") X(csv, "csv", "csv.png") \
    X(reminder, "reminder", "reminder.png") X(clock, "clock", "clock.png") X(delete_, "delete", "delete.png") \
    X(tick, "tick", "tick@2x.png") X(cross, "cross", "cross.png") X(clean, "clean", "clean.png") \
    X(heart, "heart", "heart.png") X(back, "back", "back.png") X(refresh, "refresh", "refresh.png") \
    X(zoom_in, "zoom_in", "zoom_in.png") X(zoom_out, "zoom_out", "zoom_out.png") \
    X(contact, "contact", "contact.png") \
    X(calendar_16, "calendar_16", "calendar_16.png") X(clock_16, "clock_16", "clock_16.png") \
    X(csv_16, "csv_16", "csv_16.png") X(printer_16, "printer_16", "printer_16.png") \
    X(heart_16, "heart_16", "heart_16.png") X(heart_8, "heart_8", "heart_8.png") \
    X(refresh_16, "refresh_16", "refresh_16.png") X(search_16, "search_16", "search_16.png") \
    X(lock_16, "lock_16", "lock_16.png") X(unlock_16, "unlock_16", "unlock_16.png") \
    X(folder_16, "folder_16", "folder_16.png") X(home_16, "home_16", "home_16.png") \
    X(iCloud_16, "iCloud_16", "iCloud_16.png") X(logo_16, "logo_16", "logo_16.png") \
    X(database_add_16, "database_add_16", "database_add_16.png") X(backup_32, "backup_32", "backup_32.png") \
    X(photos, "photos", "photos.png") X(Pic_position, "Pic_position", "Pic_position.png") \
    X(Logo_position, "Logo_position", "Logo_position.png") X(peacock, "peacock", "peacock.png") \
    X(gradient, "gradient", "gradient.png") X(templates, "templates", "templates.png") \
    X(translate, "translate", "translate.png") X(tip, "tip", "tip.png") \
    X(Logo_png, "Logo_png", "Logo_png.png") X(logo_full, "logo_full", "logo_full.png") \
    X(animals2, "animals2", "animals2.png")

namespace pictures {

// Pictures read from one folder, each kept from its first successful load.
// The program's store reads the embedded pictures; a store over another
// folder serves the tests.
class PictureStore {
public:
    explicit PictureStore(QString folder);

    // The kept picture of the entry, loading it when none is kept yet. The
    // reference stays valid for the store's life; entry is an index into
    // the store's list (see entries()).
    const QPixmap& picture(int entry);
    // Adds an entry and gives its index.
    int addEntry(QString name, QStringList files);

    QString name(int entry) const { return entries_.at(entry).name; }
    int size() const { return static_cast<int>(entries_.size()); }
    const QString& folder() const { return folder_; }

private:
    struct Entry {
        QString name;
        QStringList files;
        QPixmap kept;
    };
    QPixmap load(const QStringList& files) const;

    QString folder_;
    std::vector<Entry> entries_;
};

// The program's one store of its embedded pictures.
PictureStore& store();

// The accessors: const QPixmap& bug(), const QPixmap& backup_32(), ...
#define OSTREVANE_PICTURE_ACCESSOR(accessor, name, ...) const QPixmap& accessor();
OSTREVANE_PICTURES(OSTREVANE_PICTURE_ACCESSOR)
#undef OSTREVANE_PICTURE_ACCESSOR

// The picture of a name as the list above gives it ("bug", "settings.png");
// a null picture for an unknown name.
const QPixmap& byName(const QString& name);
// Every picture name, in list order.
QStringList names();

// The overlay drawn over the certificate: none while the overlay box is not
// ticked; otherwise chosen by name, any unknown name giving `background_box_4g`.
const QPixmap& overlay(const QString& name, bool ticked);

// The ornament drawn in place of each connector bracket for a connector
// style (letter case ignored); the line styles and unknown styles use none.
const QPixmap& bracketOrnament(const QString& style);

// A null picture: what an accessor gives when it finds none.
const QPixmap& none();

} // namespace pictures
