/*
 * Hands out one shared list, built on the first call.
 */
#include "base/PictureExtensions.h"

const QStringList &pictureExtensions()
{
    static const QStringList extensions{".jpg", ".jpeg", ".jpe", ".png", ".bmp", ".gif", ".heic", ".heif", ".webp"};
    return extensions;
}
