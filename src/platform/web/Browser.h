#pragma once

// The page's side of the web front end, written in library.js. Strings go
// in as UTF-8; a string that comes back was allocated with malloc and is
// the caller's to free.
extern "C" {
void zq_start(void* frontEnd);
void zq_schedule(double waitMs);
void zq_leave();
void zq_frame_drawn(double engineMs, double drawMs, const char* screen, int menu);

void zq_paint_begin(const int* boxes, int count, float r, float g, float b, float a);
void zq_paint_end();
void zq_fill(const float* corners, int upright, float r, float g, float b, float a);
void zq_rounded(const float* corners, int upright, int width, int height, int radius, float r, float g, float b,
                float a);
int zq_picture_id(const char* name);
int zq_picture_ready(int id);
void zq_picture(int id, const float* corners, int upright, float sx, float sy, float sw, float sh, float r, float g,
                float b, float a);
void zq_text(const float* corners, int upright, int width, int height, const char* content, float pixels,
             float smallestPixels, int bold, int wrap, int horizontal, int vertical, float r, float g, float b,
             float a);
int zq_measure_text(const char* content, float pixels, int bold, int wrap, int horizontal, int vertical, int boxWidth,
                    int boxHeight, float* ink);

void zq_play_sound(const char* name);
char* zq_language();
int zq_touch_screen();
void zq_open_url(const char* url);

int zq_storage_available();
char* zq_storage_get(const char* key);
char* zq_storage_set(const char* key, const char* value);
void zq_storage_remove(const char* key);
}
