#pragma once
// The certificate designer's picture choices: the user picks a file, answers
// what the store needs (a description for a file's name, a caption in the
// database), and the picture takes its place in `herd` (none while no file
// is open: pictures go to files, by the settings' defaults).

#include "data/certificate/certificatepictures.h"

#include <memory>
#include <optional>

class Animal;
class Herd;

namespace certificatePictureChoice {

// Lets the user choose a picture file ("Select a picture file", from the home
// folder) and makes it the animal's main picture. Files: asks for a
// description, then writes the file (no animal: nothing happens). Database:
// stores the picture in slot 0, asking for its caption. A failure is reported.
certificatePictures::Outcome changeMainPicture(const Herd* herd, const std::shared_ptr<Animal>& animal);

// Lets the user choose a picture file as the certificate background (files:
// from the home folder) and takes it. Nothing when cancelled or failed
// (reported).
std::optional<certificatePictures::Background> chooseCustomBackground(const Herd* herd);

} // namespace certificatePictureChoice
