# Copies the shipped data folder into the build root, leaving out the sources the data files are generated from.
file(COPY ${SRC}/ DESTINATION ${DST}
     PATTERN "src" EXCLUDE
     PATTERN ".gitkeep" EXCLUDE)
