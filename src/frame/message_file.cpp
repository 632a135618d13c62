#include "frame/message_file.h"

#include "frame/disk.h"
#include "frame/editor.h"

std::string ReadMessage(Editor& ed, int number) { return ed.disk.ReadRecord(MessageFileName, number, MessageLength); }
