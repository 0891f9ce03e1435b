#pragma once
// A generated life story of an animal, in words chosen at random from the
// render's generator.

#include "engine/describe/render.h"

namespace describe {

QString story(Render& render, const Animal& animal);

// The sentences the story is made of.
namespace storyParts {
QString getLovely(Render& render);
QString getImpressiveFamily(Render& render);
QString findCustomField(Render& render, const Animal& animal, const QString& fieldName);
QString getBreedColourComment(Render& render, const Animal& animal);
QString getCoiComment(Render& render, const Animal& animal);
QString getCustomFieldComment(Render& render, const Animal& animal, const QString& fieldName);
QString getOtherDetails(Render& render, const Animal& animal);
QString getParentComment(Render& render, const Animal& animal);

QString fixFormat(const QString& story);
QString getAgeComment(const Animal& animal);
QString getAwardsComment(const Animal& animal);
QString getBreederComment(const Animal& animal);
QString getOwnerComment(const Animal& animal);
QString HeShe(const Animal& animal, bool capitalise);
QString HimHer(const Animal& animal, bool capitalise);
QString HisHer(const Animal& animal, bool capitalise);
QString SonDaughter(const Animal& animal, bool capitalise);
} // namespace storyParts

} // namespace describe
