#pragma once
// The words the user sees for stored codes and settings: the regional
// spelling of a few words, the species' words for the sexes and parents, and
// the reading of a stored yes/no flag, from the herd's settings record
// `user`. Texts compare without regard to case.

#include <QString>

class User;

namespace validate {

// The spelling of "Colour", "Euthanised", "DateFormat" and "personalise" for
// the country of `user`; the empty text for any other word.
QString RegionFormat(const User& user, const QString& word);

// A stored sex ("male", "female", "undefined") as the species' word of `user`.
QString getSexName(const User& user, const QString& sex);
// The species' word of `user` back as the stored sex; "undefined" for any other word.
QString getMaleFemaleSex(const User& user, const QString& sexWord);

// The father or mother word of `user` for a stored sex (other texts come back
// as they are), or as a bracketed capital initial: "(S)".
QString GetParentTitle(const User& user, const QString& sex, bool asInitial);

} // namespace validate

namespace lists {

// The bracketed capital initial of the species' sex word of `user`; the
// translated "Undefined" for anything but "male" and "female".
QString LabelSex(const User& user, const QString& sex);

// Whether a stored "done" text ticks a check box: only "y" and "yes" do.
bool GetCheckValue(const QString& text);

} // namespace lists

namespace speciesWords {

// The settings' species word (User.animalType) for one animal and for many.
// The list offers it in the singular ("Rabbit"), but a word typed in may be
// plural already ("Cavies"), so neither form is added twice. English endings
// only, the word otherwise as written:
// - for one: "ies" gives "y", "sses", "xes", "ches" and "shes" lose "es",
//   another final "s" goes ("ss" and "us" stay): "Cavies" is "Cavy";
// - for many: a word ending in "s" stays, a consonant and "y" give "ies",
//   "x", "ch", "sh" and "z" take "es", any other gets "s": "Cavy" is "Cavies";
// - the species of the list whose plural takes no "s" (Mouse and Mice,
//   Goose and Geese, Sheep, Deer, Fish) both ways.
QString forOne(const QString& word);
QString forMany(const QString& word);

// The same for the species word of `user`.
QString oneAnimal(const User& user);
QString manyAnimals(const User& user);

} // namespace speciesWords
