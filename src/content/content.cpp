// The content manifest.
