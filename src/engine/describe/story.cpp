// The animal's life story.

#include "engine/describe/story.h"

namespace describe {

QString story(Render&, const Animal&) { return {}; }

namespace storyParts {
QString getLovely(Render&) { return {}; }
QString getImpressiveFamily(Render&) { return {}; }
QString findCustomField(Render&, const Animal&, const QString&) { return {}; }
QString getBreedColourComment(Render&, const Animal&) { return {}; }
QString getCoiComment(Render&, const Animal&) { return {}; }
QString getCustomFieldComment(Render&, const Animal&, const QString&) { return {}; }
QString getOtherDetails(Render&, const Animal&) { return {}; }
QString getParentComment(Render&, const Animal&) { return {}; }
QString fixFormat(const QString& story) { return story; }
QString getAgeComment(const Animal&) { return {}; }
QString getAwardsComment(const Animal&) { return {}; }
QString getBreederComment(const Animal&) { return {}; }
QString getOwnerComment(const Animal&) { return {}; }
QString HeShe(const Animal&, bool) { return {}; }
QString HimHer(const Animal&, bool) { return {}; }
QString HisHer(const Animal&, bool) { return {}; }
QString SonDaughter(const Animal&, bool) { return {}; }
} // namespace storyParts

} // namespace describe
