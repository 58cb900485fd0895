"""The pictures of the interface. Each subject's module offers `pictures()`: {frame name: Picture}."""
