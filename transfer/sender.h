#pragma once
// Sends the selection to the address in the recipient field. 0 after a send, -1 after a failure.
int SendingThread();
