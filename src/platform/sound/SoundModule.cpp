/*
 * Exposes one QSoundEffect through plain C calls and an opaque pointer. vuvudiSoundCreate makes a
 * player on the heap, and it stays alive until vuvudiSoundDestroy deletes it. Play and stop act on
 * that same player.
 */
#include "platform/sound/SoundModule.h"

#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

Q_DECL_EXPORT void* vuvudiSoundCreate() {
    return new QSoundEffect();
}

Q_DECL_EXPORT void vuvudiSoundPlay(void* player, const char* file) {
    auto* effect = static_cast<QSoundEffect*>(player);
    // Stopping first makes a new sound cut off the one still playing.
    effect->stop();
    // `file` is read as a UTF-8 local path.
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(file)));
    effect->play();
}

Q_DECL_EXPORT void vuvudiSoundStop(void* player) {
    static_cast<QSoundEffect*>(player)->stop();
}

Q_DECL_EXPORT void vuvudiSoundDestroy(void* player) {
    delete static_cast<QSoundEffect*>(player);
}

}
