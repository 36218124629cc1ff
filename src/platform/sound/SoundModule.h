#pragma once

// The plain C entry points of the sound module (libvuvudi_sound.so beside the
// executable), which plays the spoken numbers with Qt Multimedia. The program loads it
// at the first number it speaks: Qt Multimedia and the sound system's libraries would
// otherwise be loaded, and take memory, before the start window shows.
extern "C" {

// One player; a new sound cuts off the one still playing.
void* vuvudiSoundCreate();
void vuvudiSoundPlay(void* player, const char* file);
void vuvudiSoundStop(void* player);
void vuvudiSoundDestroy(void* player);

}
