/*
 * Declares the function that registers the audio components and sound importers.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterAudioTypes(ComponentTypes& types);

}  // namespace Morvex
