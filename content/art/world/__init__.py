"""The pictures of the level world: cube faces, walls, the balls' skins and the dog house."""
