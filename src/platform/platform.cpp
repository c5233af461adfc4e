// Interfaces of the platform layer; the implementations live beside them.
